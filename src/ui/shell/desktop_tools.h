#pragma once
// The tools of the menus that work beside the project: changing the current directory and
// the calculator.

namespace gw {

class AlignmentApp;

// The change-directory dialog with its Help button and history list 101.
void changeDirectory(AlignmentApp& app);
// Brings the open calculator to the front, or puts a new one on the desktop.
void openCalculator(AlignmentApp& app);

} // namespace gw
