/*
 * Builds the About dialog and runs it modally; the two steps are separate, so the box can be made
 * without being shown.
 */
#include "ui/shell/about_box.h"

#include "core/session/program_info.h"
#include "tv/button.h"
#include "tv/static_text.h"
#include "ui/base/run_dialog.h"
#include "ui/shell/alignment_app.h"

namespace gw {

std::unique_ptr<tv::Dialog> makeAboutBox()
{
    auto box = std::make_unique<tv::Dialog>(tv::Rect(0, 0, 40, 18), "About");
    box->options |= tv::ofCentered;
    // The interior less one column or row on every side, and three rows for the button.
    const tv::Rect inside(2, 2, 38, 13);
    // Each \r starts a new line and \x03 centres it. The blank before "Version" also ends the hex
    // escape, which would take in any hex digit that followed.
    box->insert(std::make_unique<tv::StaticText>(inside, "\r\x03" + std::string(programName) +
                                                             "\r\x03 Version " +
                                                             std::string(programVersion)));
    box->insert(
        std::make_unique<tv::Button>(tv::Rect(15, 15, 25, 17), "O~K~", tv::cmOK, tv::bfDefault));
    box->selectNext(false);
    return box;
}

void showAboutBox(AlignmentApp&)
{
    auto box = makeAboutBox();
    runDialog(*box, hcAbout);
}

} // namespace gw
