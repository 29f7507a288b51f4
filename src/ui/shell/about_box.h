#pragma once
// The About box of the Help menu.

#include <memory>

#include "tv/dialog.h"

namespace gw {

class AlignmentApp;

// "About", 40 by 18, centred: the program's name and version over an OK button.
std::unique_ptr<tv::Dialog> makeAboutBox();
// Runs it with its help context.
void showAboutBox(AlignmentApp& app);

} // namespace gw
