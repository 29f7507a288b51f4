/*
 * Gives the core readers and writers one common signature through small adapter functions and sets
 * them side by side in a table, which is searched by kind word, by extension or by the empty kind.
 * A caller takes a row, must test its write or read pointer for null, and calls it; failures reach
 * the caller through the interaction, as the functions return nothing. A LandXML import leaves its
 * origin in the settings, where a later LandXML export finds its defaults. The lists for the usage
 * text come from the same rows, in table order.
 */
#include "batch/exchange_formats.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "batch/project_io.h"
#include "core/exchange/dxf_profile.h"
#include "core/exchange/generic_file.h"
#include "core/exchange/inroads_file.h"
#include "core/exchange/landxml_file.h"
#include "core/files/project_commands.h"
#include "core/files/project_file.h"
#include "core/support/file_names.h"
#include "core/support/user_messages.h"
#include "text/cp437.h"

namespace gw::batch {

namespace {

// Fixes the text, so that the function fits the plain pointer in OutputMessages, which takes only
// the interaction and the status.
void sayCouldNotOpen(UserInteraction& ui, IoStatus status)
{
    reportFileError(ui, fileText::couldNotOpen, status);
}

void sayFileError(UserInteraction& ui, IoStatus status)
{
    reportFileError(ui, fileText::fileError, status);
}

// An exchange file that cannot be created says what its writer says; one that cannot be
// given its name, what a failed close says.
const OutputMessages exchangeOutputMessages = {sayCouldNotOpen, sayFileError};

void writeInroads(const std::string& path, const ExportSettings& settings, AlignmentDocument& doc,
                  UserInteraction& ui)
{
    writeInroadsFile(path, settings.range.startStation, settings.range.endStation, doc, ui);
}

// The settings are not passed on, so a station range has no effect on this format.
void writeGeneric(const std::string& path, const ExportSettings&, AlignmentDocument& doc,
                  UserInteraction& ui)
{
    writeGenericFile(path, doc, ui);
}

void writeDxf(const std::string& path, const ExportSettings& settings, AlignmentDocument& doc,
              UserInteraction& ui)
{
    writeDxfFile(path, settings.range.startStation, settings.range.endStation, settings.dxf, doc,
                 ui);
}

void writeLandXml(const std::string& path, const ExportSettings& settings, AlignmentDocument& doc,
                  UserInteraction& ui)
{
    const std::optional<LandXmlOrigin>& origin = settings.landXmlOrigin;
    // proposedAlignmentName runs even when a name was given, since value_or evaluates its argument
    // first. An origin may come without a unit, hence both tests before the dereference.
    const LandXmlExport chosen{
        settings.landXmlName.value_or(proposedAlignmentName(doc, origin)),
        settings.landXmlUnit.value_or(origin && origin->unit ? *origin->unit : LinearUnit::meter)};
    // The clock is called once for each file and must hold a function: an empty one would throw.
    writeLandXmlFile(path, chosen, settings.clock(), doc, ui);
}

void writeProject(const std::string& path, const ExportSettings&, AlignmentDocument& doc,
                  UserInteraction& ui)
{
    // path is the staged output, a fresh file of the batch's own that already has the
    // target's mode: written in place, without a backup.
    reportProjectStore(storeProjectFile(path, doc), ui);
}

void readInroads(const std::string& path, AlignmentDocument& doc, BatchInteraction& ui,
                 ExportSettings&)
{
    readInroadsFile(path, doc, ui);
}

void readGeneric(const std::string& path, AlignmentDocument& doc, BatchInteraction& ui,
                 ExportSettings&)
{
    readGenericFile(path, doc, ui);
}

// The profile --profile names, else the first.
std::optional<std::size_t> batchProfile(const std::vector<ProfileName>& profiles,
                                        BatchInteraction& ui)
{
    const std::optional<std::string>& name = ui.profileName();
    // Index 0 is given without a look at the list, so it names a profile only when the list is not
    // empty.
    if (!name) return 0;
    if (const auto index = profileNamed(profiles, *name)) return index;
    std::string names;
    for (const ProfileName& profile : profiles)
        names += (names.empty() ? "" : ", ") + shownProfileName(profile.profile) + " (" +
                 shownProfileName(profile.alignment) + ")";
    ui.errorBeep();
    // The whole text is converted in one go, so the wanted name and the listed names are joined as
    // UTF-8 first.
    ui.messageBox(
        utf8ToCp437("The file holds no profile named " + *name + ".\rIts profiles: " + names),
        MessageKind::error, button::ok);
    return std::nullopt;
}

void readLandXml(const std::string& path, AlignmentDocument& doc, BatchInteraction& ui,
                 ExportSettings& next)
{
    // Overwrites the origin that next held before. The lambda supplies ui to batchProfile, as the
    // reader's callback passes only the list.
    next.landXmlOrigin =
        readLandXmlFile(path, doc, ui, [&ui](const std::vector<ProfileName>& profiles) {
            return batchProfile(profiles, ui);
        });
}

void readProject(const std::string& path, AlignmentDocument& doc, BatchInteraction& ui,
                 ExportSettings&)
{
    // The result can be dropped, because a failure also shows as a higher error count in ui.
    openProject(path, doc, ui);
}

// Extensions must be in small letters, since formatOfFile lowers only the path's. The null reader
// keeps dxf out of importKinds and readExtensions.
const ExchangeFormat formats[] = {
    {"inroads", "inr", writeInroads, readInroads, true, &exchangeOutputMessages},
    {"generic", "gen", writeGeneric, readGeneric, true, &exchangeOutputMessages},
    {"dxf", "dxf", writeDxf, nullptr, true, &exchangeOutputMessages},
    {"landxml", "xml", writeLandXml, readLandXml, true, &exchangeOutputMessages},
    {"", "pgd", writeProject, readProject, false, &projectOutputMessages},
};

std::string lowerCase(std::string_view text)
{
    std::string lower(text);
    // The character goes through unsigned char because tolower is undefined for negative values
    // other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// With kinds, the project row is skipped, as its empty word would leave a stray separator: the
// readable kinds give "inroads|generic|landxml", the readable extensions ".inr, .gen, .xml, .pgd".
template <typename Wanted> std::string joined(Wanted wanted, std::string_view separator, bool kinds)
{
    std::string text;
    for (const ExchangeFormat& format : formats) {
        if (!wanted(format) || (kinds && format.kind.empty())) continue;
        if (!text.empty()) text += separator;
        text += kinds ? std::string(format.kind) : "." + std::string(format.extension);
    }
    return text;
}

bool written(const ExchangeFormat& format)
{
    return format.write != nullptr;
}
bool read(const ExchangeFormat& format)
{
    return format.read != nullptr;
}

} // namespace

std::span<const ExchangeFormat> exchangeFormats()
{
    return formats;
}

const ExchangeFormat* formatOfKind(std::string_view kind)
{
    // Without the test for an empty kind, an empty word would select the project row. The
    // comparison is case-sensitive.
    for (const ExchangeFormat& format : formats)
        if (!format.kind.empty() && format.kind == kind) return &format;
    return nullptr;
}

const ExchangeFormat* formatOfFile(std::string_view path)
{
    const auto dot = extensionDot(path);
    if (!dot) return nullptr;
    // "ROAD.XML" gives "xml" and so the landxml row; an empty extension matches no row.
    const std::string extension = lowerCase(path.substr(*dot + 1));
    for (const ExchangeFormat& format : formats)
        if (format.extension == extension) return &format;
    return nullptr;
}

const ExchangeFormat& projectFormat()
{
    // The result is dereferenced without a test for the end, so the table must keep a row with an
    // empty kind.
    return *std::find_if(std::begin(formats), std::end(formats),
                         [](const ExchangeFormat& format) { return format.kind.empty(); });
}

std::string exportKinds()
{
    return joined(written, "|", true);
}
std::string importKinds()
{
    return joined(read, "|", true);
}
std::string readExtensions()
{
    return joined(read, ", ", false);
}
std::string writeExtensions()
{
    return joined(written, ", ", false);
}

} // namespace gw::batch
