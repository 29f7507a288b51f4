#include "ui/exchange/exchange_screens.h"

#include <utility>

#include "core/exchange/exchange_commands.h"
#include "ui/base/workspace.h"
#include "ui/exchange/dxf_defaults_dialog.h"
#include "ui/exchange/export_range_dialog.h"
#include "ui/exchange/landxml_dialogs.h"

namespace gw {

namespace {

ExchangeCommands exchangeCommands(Workspace& workspace)
{
    LandXmlSide landXml;
    landXml.editExport = editLandXmlExport;
    landXml.settings = &workspace.landXmlExport();
    landXml.origin = &workspace.landXmlOrigin();
    landXml.chooseProfile = chooseLandXmlProfile;
    return ExchangeCommands(
        workspace.document(), workspace.fileName(), workspace.exportRange(),
        workspace.dxfDefaults(), workspace.ui(), editExportRange,
        [&workspace] { return workspace.newProject(); }, std::move(landXml));
}

} // namespace

void exportInroads(Workspace& workspace)
{
    exchangeCommands(workspace).exportFile(ExportKind::inroads);
}
void exportGeneric(Workspace& workspace)
{
    exchangeCommands(workspace).exportFile(ExportKind::generic);
}
void exportDxf(Workspace& workspace)
{
    exchangeCommands(workspace).exportFile(ExportKind::dxf);
}
void importInroads(Workspace& workspace)
{
    exchangeCommands(workspace).importFile(ImportKind::inroads);
}
void importGeneric(Workspace& workspace)
{
    exchangeCommands(workspace).importFile(ImportKind::generic);
}
void exportLandXml(Workspace& workspace)
{
    exchangeCommands(workspace).exportFile(ExportKind::landxml);
}
void importLandXml(Workspace& workspace)
{
    exchangeCommands(workspace).importFile(ImportKind::landxml);
}
void editDxfExportDefaults(Workspace& workspace)
{
    editDxfDefaults(workspace.dxfDefaults());
}

} // namespace gw
