#pragma once
// The Project Information dialog and command of the Edit menu: the five texts and the memo
// of the current project.

#include <memory>

#include "tv/dialog.h"

namespace gw {

class AlignmentApp;

// "Project Information", 58 by 20, centred on the desktop; the five input lines and the
// memo in that Tab order, then Ok and Cancel. Its data record is the project information's
// 252 bytes.
std::unique_ptr<tv::Dialog> makeProjectInformationDialog();

// Runs the dialog on a copy of the project's information; unless it ends with Cancel the
// copy goes back into the project, which is then modified even when nothing changed.
void editProjectInformation(AlignmentApp& app);

} // namespace gw
