#include "ui/reports/report_commands.h"

#include <map>

#include "ui/reports/print_command.h"
#include "ui/reports/print_report_dialog.h"
#include "ui/reports/report_setup_dialog.h"
#include "ui/reports/screen_preview.h"
#include "ui/shell/alignment_app.h"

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

// The preview slot of the application's document. From the first print on, every dispose
// of the document (New, Open, an import, Exit) closes a preview that is the selected window.
PreviewWindow*& previewWindowOf(AlignmentApp& app)
{
    app.document().setDisposeListener([&app] { closePreviewOfDisposedDocument(app); });
    return previewWindowOf(app.document());
}

} // namespace

void reportSetupCommand(AlignmentApp& app)
{
    openReportSetup(app.document(), app.ui());
}

void printCommand(AlignmentApp& app)
{
    GeneralDefaults& defaults = app.generalDefaults();
    const std::optional<std::int16_t> chosen = choosePrintDestination(defaults.printDestination);
    if (!chosen) return;
    defaults.printDestination = *chosen;
    printProject(app.ui(), previewWindowOf(app), *chosen, app.fileName(), app.document());
}

void printPreviewCommand(AlignmentApp& app)
{
    previewProject(app.ui(), previewWindowOf(app), app.fileName(), app.document());
}

void closePreviewOfDisposedDocument(AlignmentApp& app)
{
    ScreenPreview(app.ui(), previewWindowOf(app.document())).documentDisposed();
}

} // namespace gw
