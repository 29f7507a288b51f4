#pragma once
// The report commands as the application dispatches them: Report Setup, Print and Print
// Preview, and the closing of the preview when the document is disposed.

namespace gw {

class AlignmentApp;

// cmReportSetup: the Report Setup dialog on the document.
void reportSetupCommand(AlignmentApp& app);
// cmPrint: the Print Report dialog on the general defaults' printDestination; the choice is
// stored back (in memory only), then the report goes to that printer port or the report
// file (the project's file name with PRN).
void printCommand(AlignmentApp& app);
// cmPrintPreview: the report in a new preview window.
void printPreviewCommand(AlignmentApp& app);
// After the document was disposed (New, Open, an import, Exit): the preview that is the
// selected window closes. The print commands make it the document's dispose listener.
void closePreviewOfDisposedDocument(AlignmentApp& app);

} // namespace gw
