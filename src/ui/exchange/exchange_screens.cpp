#include "ui/exchange/exchange_screens.h"

#include <utility>

#include "core/exchange/exchange_commands.h"
#include "ui/exchange/dxf_defaults_dialog.h"
#include "ui/exchange/export_range_dialog.h"
#include "ui/exchange/landxml_dialogs.h"
#include "ui/shell/alignment_app.h"

namespace gw {

namespace {

ExchangeCommands exchangeCommands(AlignmentApp& app)
{
    LandXmlSide landXml;
    landXml.editExport = editLandXmlExport;
    landXml.settings = &programLandXmlExport();
    landXml.chooseProfile = chooseLandXmlProfile;
    return ExchangeCommands(
        app.document(), app.fileName(), programExportRange(), app.dxfDefaults(), app.ui(),
        editExportRange,
        [&app] { return app.session().projectCommands().newFile() != ChangesAnswer::notSaved; },
        std::move(landXml));
}

} // namespace

ExportRange& programExportRange()
{
    static ExportRange range;
    return range;
}

LandXmlExport& programLandXmlExport()
{
    static LandXmlExport settings;
    return settings;
}

void exportInroads(AlignmentApp& app)
{
    exchangeCommands(app).exportFile(ExportKind::inroads);
}
void exportGeneric(AlignmentApp& app)
{
    exchangeCommands(app).exportFile(ExportKind::generic);
}
void exportDxf(AlignmentApp& app)
{
    exchangeCommands(app).exportFile(ExportKind::dxf);
}
void importInroads(AlignmentApp& app)
{
    exchangeCommands(app).importFile(ImportKind::inroads);
}
void importGeneric(AlignmentApp& app)
{
    exchangeCommands(app).importFile(ImportKind::generic);
}
void exportLandXml(AlignmentApp& app)
{
    exchangeCommands(app).exportFile(ExportKind::landxml);
}
void importLandXml(AlignmentApp& app)
{
    exchangeCommands(app).importFile(ImportKind::landxml);
}
void editDxfExportDefaults(AlignmentApp& app)
{
    editDxfDefaults(app.dxfDefaults());
}

} // namespace gw
