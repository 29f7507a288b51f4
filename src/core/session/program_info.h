#pragma once
// What the program says about itself: its title line and the texts of the clock and the
// file status on screen.

#include <string>
#include <string_view>

#include "core/support/version.h"

namespace gw {

// Written to standard output before the screen starts: "Gradewise version " and the version.
std::string titleLine();

// The clock: 12-hour time with seconds and an am/pm suffix ("HH:mm:sste ").
inline constexpr std::string_view clockPicture = "HH:mm:sste ";
inline constexpr int clockWidth = 11;
// The file status: the current project's file name, 15 columns at the bottom right.
inline constexpr int fileStatusWidth = 15;

// "* " while the project has unsaved changes, two blanks when not, then the file-name part
// of the path (a host name) as it is shown.
std::string fileStatusText(std::string_view fileName, bool modified);

} // namespace gw
