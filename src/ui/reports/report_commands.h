#pragma once
// The report commands as the application dispatches them: Report Setup, Print and Print
// Preview, and the closing of the preview when the document is disposed.
//
// `previewWindow` is the reference to the preview made last. The application keeps it for
// the run, apart from the document, which knows nothing of screens; it must outlive every
// preview window, which clears it when it goes.

namespace gw {

class PreviewWindow;
class Workspace;

// cmReportSetup: the Report Setup dialog on the document.
void reportSetupCommand(Workspace& workspace);
// cmPrint: the Print Report dialog on the general defaults' printDestination; the choice is
// stored back (in memory only), then the report goes to that printer port or the report
// file (the project's file name with PRN).
void printCommand(Workspace& workspace, PreviewWindow*& previewWindow);
// cmPrintPreview: the report in a new preview window.
void printPreviewCommand(Workspace& workspace, PreviewWindow*& previewWindow);
// After the document was disposed (New, Open, an import, Exit): the preview that is the
// selected window closes. The print commands make it the document's dispose listener.
void closePreviewOfDisposedDocument(Workspace& workspace, PreviewWindow*& previewWindow);

} // namespace gw
