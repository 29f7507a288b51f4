/*
 * Connects the application's commands to the file exports and imports. Each export or import
 * builds its own ExchangeCommands from the application's document, file name and DXF defaults and
 * drops it after one command; only the export range is kept here between calls.
 */
#include "exchange/exchange_screens.h"

#include "exchange/dxf_defaults_dialog.h"
#include "exchange/exchange_commands.h"
#include "exchange/export_range_dialog.h"
#include "shell/alignment_app.h"

namespace gw {

namespace {

ExchangeCommands exchangeCommands(AlignmentApp& app)
{
    return ExchangeCommands(app.document(), app.fileName(), programExportRange(),
                            app.dxfDefaults(), app.ui(), editExportRange,
                            [&app] { app.session().projectCommands().newFile(); });
}

}  // namespace

ExportRange& programExportRange()
{
    // Made on the first call and kept until the program ends, so all callers share one range.
    static ExportRange range;
    return range;
}

void exportInroads(AlignmentApp& app) { exchangeCommands(app).exportFile(ExportKind::inroads); }
void exportGeneric(AlignmentApp& app) { exchangeCommands(app).exportFile(ExportKind::generic); }
void exportDxf(AlignmentApp& app) { exchangeCommands(app).exportFile(ExportKind::dxf); }
void importInroads(AlignmentApp& app) { exchangeCommands(app).importFile(ImportKind::inroads); }
void importGeneric(AlignmentApp& app) { exchangeCommands(app).importFile(ImportKind::generic); }
void editDxfExportDefaults(AlignmentApp& app) { editDxfDefaults(app.dxfDefaults()); }

}  // namespace gw
