/*
 * Runs the directory dialog, and selects an open calculator before it would make another.
 */
#include "ui/shell/desktop_tools.h"

#include "tv/calculator_window.h"
#include "tv/change_dir_dialog.h"
#include "tv/desktop.h"
#include "ui/base/run_dialog.h"
#include "ui/shell/alignment_app.h"

namespace gw {

namespace {

constexpr int directoryHistory = 101;

} // namespace

void changeDirectory(AlignmentApp&)
{
    tv::ChangeDirDialog dialog(directoryHistory, true);
    runDialog(dialog, hcChangeDir);
}

void openCalculator(AlignmentApp& app)
{
    // The broadcast returns the view that answered it; null means that no calculator is open.
    if (tv::View* open = tv::message(app.desktop(), tv::evBroadcast, tv::cmCalculatorQuery)) {
        open->select();
        return;
    }
    openWindow(std::make_unique<tv::CalculatorWindow>(), hcCalculator);
}

} // namespace gw
