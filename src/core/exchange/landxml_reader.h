#pragma once
// Reads the design profiles of a LandXML file: every LandXML/Alignments/Alignment/Profile/
// ProfAlign, its PVI, ParaCurve, UnsymParaCurve and CircCurve elements and the grades that
// this program notes beside them.
//
// The file is outside input. It is parsed as a stream with libxml2, so memory follows the
// profile that is read, not the file (a file of surfaces may be very large); the parser loads
// nothing from the network and no external entity or DTD, expands no entity into the values
// read here (an entity reference there is a format error), and keeps libxml2's limits on
// nesting, names and text sizes. Elements are matched by their local names; the root must be
// LandXML in the LandXML 1.2 namespace or in none.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gw {

// Where the XML comes from: a file, or bytes in memory (tests, fuzzing).
class XmlSource {
public:
    virtual ~XmlSource() = default;
    // Up to size bytes into buffer; 0 at the end, -1 on a failure.
    virtual long read(char* buffer, std::size_t size) = 0;
};

class MemoryXmlSource final : public XmlSource {
public:
    explicit MemoryXmlSource(std::string bytes) : bytes_(std::move(bytes)) {}
    long read(char* buffer, std::size_t size) override;

private:
    std::string bytes_;
    std::size_t pos_ = 0;
};

// The elements of a ProfAlign that this reader knows. A PVI has no curve; an unsymmetric
// parabola and a circular curve are taken as a symmetric parabola of their whole length.
enum class ProfileElementKind { pvi, paraCurve, unsymParaCurve, circCurve };

struct ProfAlignElement {
    ProfileElementKind kind = ProfileElementKind::pvi;
    double station = 0.0;
    double elevation = 0.0;
    double curveLength = 0.0;
    long line = 0; // where the element starts in the file
};

// A ProfAlign as the choice of profiles shows it; UTF-8, as the file holds the names.
struct ProfileName {
    std::string alignment;
    std::string profile;
    friend bool operator==(const ProfileName&, const ProfileName&) = default;
};

// What makes a file or a profile unusable: a text for "File format error: ...", and the line
// of the file where it was found (0: none in particular).
struct LandXmlProblem {
    std::string what;
    long line = 0;
};

// The one profile that was asked for, with its points in file order. Stations increase,
// every value lies within the range the program edits, and there are at least two points.
struct ProfileContent {
    std::vector<ProfAlignElement> points; // the first keepPoints of them
    std::size_t pointCount = 0;           // all points of the ProfAlign
    // The grades this program wrote beside the points, when the ProfAlign carries them.
    std::optional<double> notedBeginGrade;
    std::optional<double> notedEndGrade;
};

struct LandXmlScan {
    // Set when the file cannot be used at all; the rest is then incomplete.
    std::optional<LandXmlProblem> fileProblem;
    // Every ProfAlign of the file in file order (at most maxListedProfiles).
    std::vector<ProfileName> profiles;
    // The ProfAlign asked for, or what is wrong with it; neither when the file has no such
    // profile.
    std::optional<ProfileContent> content;
    std::optional<LandXmlProblem> profileProblem;
};

inline constexpr std::size_t maxListedProfiles = 1000;

// Reads the whole source. The ProfAlign at index `wanted` (in file order) is read in full and
// checked, keeping at most keepPoints of its points; the others only give their names.
LandXmlScan scanLandXml(XmlSource& source, std::size_t wanted, std::size_t keepPoints);

} // namespace gw
