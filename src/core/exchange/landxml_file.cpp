#include "core/exchange/landxml_file.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/exchange/exchange_messages.h"
#include "core/exchange/text_exchange.h"
#include "core/exchange/text_file_writer.h"
#include "core/model/alignment_document.h"
#include "core/model/document_messages.h"
#include "core/model/station_collection.h"
#include "core/model/value_limits.h"
#include "core/support/interaction.h"
#include "core/support/io_error.h"
#include "core/support/text_util.h"
#include "core/support/user_messages.h"
#include "text/cp437.h"

namespace gw {

namespace {

constexpr std::string_view notANumber =
    "The profile holds a value that is not a number. It cannot be written as LandXML.";

// A noted grade stands for the computed one when they differ by no more than the rounding
// of a grade computed from two written points.
constexpr double notedGradeTolerance = 1e-7;

// Enough points for a full PI list between a start point and the point after the last PI.
constexpr std::size_t keepPoints = static_cast<std::size_t>(maxListItems) + 2;

// An import file read through the file layer, so that its failures keep their host error.
class FileXmlSource final : public XmlSource {
public:
    FileXmlSource() = default;
    ~FileXmlSource() override
    {
        if (fd_ >= 0) ::close(fd_);
    }
    FileXmlSource(const FileXmlSource&) = delete;
    FileXmlSource& operator=(const FileXmlSource&) = delete;

    // False on failure (a directory counts as one), with status().
    bool open(const std::string& path)
    {
        fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0) return fail(errno);
        struct stat info {};
        if (::fstat(fd_, &info) == 0 && S_ISDIR(info.st_mode)) return fail(EISDIR);
        return true;
    }

    long read(char* buffer, std::size_t size) override
    {
        while (true) {
            const ssize_t count = ::read(fd_, buffer, size);
            if (count >= 0) return static_cast<long>(count);
            if (errno == EINTR) continue;
            fail(errno);
            return -1;
        }
    }

    bool failed() const { return !status_.ok(); }
    IoStatus status() const { return status_; }

private:
    bool fail(int error)
    {
        status_ = ioStatusFromErrno(error, io::diskRead);
        if (status_.ok()) status_ = io::diskRead;
        return false;
    }

    int fd_ = -1;
    IoStatus status_;
};

void reportProblem(UserInteraction& ui, const LandXmlProblem& problem)
{
    ui.errorBeep();
    ui.messageBox(utf8ToCp437(landXmlProblemText(problem)), MessageKind::error, button::ok);
}

// The whole file scanned for the profile at `wanted`, inside the status window; nothing when
// the file could not be opened or read (which is then said).
std::optional<LandXmlScan> scanFile(const std::string& path, std::size_t wanted,
                                    UserInteraction& ui)
{
    FileXmlSource source;
    if (!source.open(path)) {
        reportFileError(ui, fileText::couldNotOpen, source.status());
        return std::nullopt;
    }
    ui.showStatusWindow(true);
    ui.setStatusText("Reading LandXML File");
    LandXmlScan scan = scanLandXml(source, wanted, keepPoints);
    ui.closeStatusWindow();
    if (source.failed()) {
        reportFileError(ui, exchangeText::errorReading, source.status());
        return std::nullopt;
    }
    if (scan.fileProblem) {
        reportProblem(ui, *scan.fileProblem);
        return std::nullopt;
    }
    return scan;
}

double gradeBetween(const ProfAlignElement& from, const ProfAlignElement& to)
{
    return (to.elevation - from.elevation) / (to.station - from.station) * 100.0;
}

double preferNoted(double computed, std::optional<double> noted)
{
    if (noted &&
        std::abs(*noted - computed) <= notedGradeTolerance * std::max(1.0, std::abs(computed)))
        return *noted;
    return computed;
}

std::optional<LandXmlProblem> gradeProblem(double grade, const char* where, long line)
{
    if (grade > gradeAbove && grade < gradeBelow) return std::nullopt;
    return LandXmlProblem{"the grade " + realToText(grade, 0, 4) + " % " + where +
                              " lies outside " + realToText(gradeAbove, 0, 0) + " to " +
                              realToText(gradeBelow, 0, 0),
                          line};
}

bool isApproximated(ProfileElementKind kind)
{
    return kind == ProfileElementKind::unsymParaCurve || kind == ProfileElementKind::circCurve;
}

std::string importedText(const std::string& path, int approximated)
{
    std::string text = std::string(exchangeText::fileImported) + "\r" + hostPathToText(path);
    if (approximated == 1)
        text += "\r1 unsymmetric or circular curve was taken as a symmetric parabola.";
    else if (approximated > 1)
        text += "\r" + longToText(approximated) +
                " unsymmetric or circular curves were taken as symmetric parabolas.";
    return text;
}

} // namespace

std::optional<std::size_t> profileNamed(const std::vector<ProfileName>& profiles,
                                        std::string_view name)
{
    for (bool byAlignment : {false, true})
        for (std::size_t i = 0; i < profiles.size(); ++i)
            if ((byAlignment ? profiles[i].alignment : profiles[i].profile) == name) return i;
    return std::nullopt;
}

std::string landXmlProblemText(const LandXmlProblem& problem)
{
    std::string text = "File format error: " + problem.what;
    if (problem.line > 0) text += " (line " + std::to_string(problem.line) + ")";
    return text + ".";
}

void writeLandXmlFile(const std::string& path, const LandXmlExport& settings, ClockReading when,
                      const AlignmentDocument& doc, UserInteraction& ui)
{
    if (doc.piCount() == 0) return;
    if (refuseOverlappingCurves(doc, ui)) return;
    const std::optional<std::string> text = landXmlText(doc, settings, when);
    if (!text) {
        ui.warningBeep();
        ui.messageBox(notANumber, MessageKind::error, button::ok);
        return;
    }

    writeTextExport(path, "Writing LandXML File", ui, [&text](TextFileWriter& out) {
        out.write(*text);
        return out.good();
    });
}

void readLandXmlFile(const std::string& path, AlignmentDocument& doc, UserInteraction& ui,
                     const ProfileChooser& choose, const std::function<void()>& beforeChange)
{
    std::optional<LandXmlScan> scan = scanFile(path, 0, ui);
    if (!scan) return;
    if (choose) {
        const std::optional<std::size_t> chosen = choose(scan->profiles);
        if (!chosen || *chosen >= scan->profiles.size()) return;
        if (*chosen != 0) {
            scan = scanFile(path, *chosen, ui);
            if (!scan) return;
        }
    }
    if (scan->profileProblem) {
        reportProblem(ui, *scan->profileProblem);
        return;
    }
    if (!scan->content) {
        // Only when the file changed between the two readings.
        reportProblem(ui, {"the profile chosen is no longer in the file", 0});
        return;
    }
    if (beforeChange) beforeChange();

    // Everything is checked before the document changes.
    const ProfileContent& content = *scan->content;
    const std::vector<ProfAlignElement>& points = content.points;
    const std::size_t piCount = content.pointCount - 2;
    const std::size_t room = static_cast<std::size_t>(std::max(0, maxListItems - doc.piCount()));
    const std::size_t taken = std::min(piCount, room);
    const bool whole = taken == piCount;

    const double beginGrade = preferNoted(gradeBetween(points[0], points[1]),
                                          whole ? content.notedBeginGrade : std::nullopt);
    const double endGrade = preferNoted(gradeBetween(points[taken], points[taken + 1]),
                                        whole ? content.notedEndGrade : std::nullopt);
    for (const auto& problem :
         {gradeProblem(beginGrade, "from the start point", points[1].line),
          gradeProblem(endGrade, whole ? "into the end point" : "after the last PI read",
                       points[taken + 1].line)}) {
        if (problem) {
            reportProblem(ui, *problem);
            return;
        }
    }

    doc.setEndGradesForImport({beginGrade, endGrade});
    int approximated = 0;
    for (std::size_t i = 1; i <= taken; ++i) {
        const ProfAlignElement& point = points[i];
        doc.addPi({point.station, point.elevation, point.curveLength, designSpeedNotApplicable});
        if (isApproximated(point.kind)) ++approximated;
    }
    if (!whole) reportListFull(ui);
    ui.messageBox(importedText(path, approximated), MessageKind::information, button::ok);
}

} // namespace gw
