#pragma once
// The messages that every export and import shows, in one place.

#include <cstdint>
#include <string>
#include <string_view>

namespace gw {

class AlignmentDocument;
class UserInteraction;

namespace exchangeText {
inline constexpr std::string_view curvesOverlap = "Curves overlap at number ";
inline constexpr std::string_view couldNotOpen = "Could not open file";
inline constexpr std::string_view errorWriting = "Error writing file.";
inline constexpr std::string_view errorReading = "Error reading file.";
inline constexpr std::string_view fileError = "File Error.";
inline constexpr std::string_view fileWritten = "File written to";
inline constexpr std::string_view fileImported = "File imported from";
inline constexpr std::string_view formatErrorOnLine = "File format error on line ";
inline constexpr std::string_view fileExists = "File already exists! Continue?";
}  // namespace exchangeText

// When curves overlap: warningBeep and the error box "Curves overlap at number n.". True when
// the export must stop.
bool refuseOverlappingCurves(const AlignmentDocument& doc, UserInteraction& ui);

// errorBeep and an error box: the prefix, a carriage return and ioErrorText of the status.
void reportFileError(UserInteraction& ui, std::string_view prefix, std::int16_t status);

// The information box that ends an export or import: the note, a carriage return, the host
// path as it is shown (hostPathToText).
void reportFileDone(UserInteraction& ui, std::string_view note, const std::string& path);

// questionBeep and the warning box "File already exists! Continue?" with Yes and No. True
// when the designer chose Yes.
bool confirmOverwrite(UserInteraction& ui);

// warningBeep and the error box about a full PI list, after which an import stops.
void reportListFull(UserInteraction& ui);

}  // namespace gw
