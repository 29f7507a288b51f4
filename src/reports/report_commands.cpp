#include "reports/report_commands.h"

#include <map>

#include "reports/print_command.h"
#include "reports/print_report_dialog.h"
#include "reports/report_setup_dialog.h"
#include "reports/screen_preview.h"
#include "shell/alignment_app.h"

namespace gw {

namespace {

// The document's reference to its preview made last. It is kept here rather than in the
// document, which knows nothing of screens; the slot lives as long as the program, and map
// nodes keep their addresses, so a window can clear it when it goes.
PreviewWindow*& previewWindowOf(const AlignmentDocument& doc)
{
    static std::map<const AlignmentDocument*, PreviewWindow*> slots;
    return slots[&doc];
}

}  // namespace

void reportSetupCommand(AlignmentApp& app) { openReportSetup(app.document(), app.ui()); }

void printCommand(AlignmentApp& app)
{
    GeneralDefaults& defaults = app.generalDefaults();
    const std::optional<std::int16_t> chosen = choosePrintDestination(defaults.printDestination);
    if (!chosen) return;
    defaults.printDestination = *chosen;
    printProject(app.ui(), previewWindowOf(app.document()), *chosen, app.fileName(),
                 app.document());
}

void printPreviewCommand(AlignmentApp& app)
{
    previewProject(app.ui(), previewWindowOf(app.document()), app.fileName(), app.document());
}

void closePreviewOfDisposedDocument(AlignmentApp& app)
{
    ScreenPreview(app.ui(), previewWindowOf(app.document())).documentDisposed();
}

}  // namespace gw
