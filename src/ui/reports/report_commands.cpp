#include "ui/reports/report_commands.h"

#include "core/files/defaults_file.h"
#include "ui/base/workspace.h"
#include "ui/reports/print_command.h"
#include "ui/reports/print_report_dialog.h"
#include "ui/reports/report_setup_dialog.h"
#include "ui/reports/screen_preview.h"

namespace gw {

namespace {

// From the first print on, every dispose of the document (New, Open, an import, Exit) closes
// a preview that is the selected window.
PreviewWindow*& listenToDispose(Workspace& workspace, PreviewWindow*& previewWindow)
{
    workspace.document().setDisposeListener(
        [&workspace, &previewWindow] { closePreviewOfDisposedDocument(workspace, previewWindow); });
    return previewWindow;
}

} // namespace

void reportSetupCommand(Workspace& workspace)
{
    openReportSetup(workspace.document(), workspace.ui());
}

void printCommand(Workspace& workspace, PreviewWindow*& previewWindow)
{
    GeneralDefaults& defaults = workspace.generalDefaults();
    const std::optional<std::int16_t> chosen = choosePrintDestination(defaults.printDestination);
    if (!chosen) return;
    defaults.printDestination = *chosen;
    printProject(workspace.ui(), listenToDispose(workspace, previewWindow), *chosen,
                 workspace.fileName(), workspace.document());
}

void printPreviewCommand(Workspace& workspace, PreviewWindow*& previewWindow)
{
    previewProject(workspace.ui(), listenToDispose(workspace, previewWindow), workspace.fileName(),
                   workspace.document());
}

void closePreviewOfDisposedDocument(Workspace& workspace, PreviewWindow*& previewWindow)
{
    ScreenPreview(workspace.ui(), previewWindow).documentDisposed();
}

} // namespace gw
