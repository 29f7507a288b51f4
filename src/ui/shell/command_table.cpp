#include "ui/shell/command_table.h"

#include "ui/editing/curve_restrictions_dialog.h"
#include "ui/editing/edit_alignment_window.h"
#include "ui/editing/grade_values_dialog.h"
#include "ui/exchange/exchange_screens.h"
#include "ui/profile/profile_view_window.h"
#include "ui/reports/report_commands.h"
#include "ui/shell/about_box.h"
#include "ui/shell/alignment_app.h"
#include "ui/shell/desktop_tools.h"
#include "ui/shell/general_defaults_dialog.h"
#include "ui/shell/project_information_dialog.h"
#include "tv/commands.h"

namespace gw {

namespace {

ProjectCommands& files(AlignmentApp& app) { return app.session().projectCommands(); }

}  // namespace

const std::map<CommandCode, CommandAction>& commandTable()
{
    static const std::map<CommandCode, CommandAction> table = {
        // Project files.
        {tv::cmNew, [](AlignmentApp& app) { files(app).newFile(); }},
        {tv::cmOpen, [](AlignmentApp& app) { files(app).openFile(); }},
        {tv::cmSave, [](AlignmentApp& app) { files(app).saveFile(); }},
        {tv::cmSaveAs, [](AlignmentApp& app) { files(app).saveFileAs(); }},
        // The shell's own.
        {cmAbout, showAboutBox},
        {cmProjectInformation, editProjectInformation},
        {cmGeneralDefaults, editGeneralDefaults},
        {cmUpdateDefaults, [](AlignmentApp& app) { app.session().updateDefaults(); }},
        {cmChangeDir, changeDirectory},
        {cmCalculator, openCalculator},
        {cmHelpOnHelp, [](AlignmentApp& app) { app.openHelp(hcUsingHelp); }},
        {cmHelpContents, [](AlignmentApp& app) { app.openHelp(hcContents); }},
        // Alignment editing.
        {cmEditAlignment,
         [](AlignmentApp& app) {
             openEditAlignmentWindow(app.document(), app.ui(), app.session().fitRequest());
         }},
        {cmGrades, [](AlignmentApp& app) { editGradeValues(app.document()); }},
        {cmCurveRestrictions, [](AlignmentApp& app) { editCurveRestrictions(app.document()); }},
        {cmProfileView, openProfileView},
        // Reports.
        {cmReportSetup, reportSetupCommand},
        {cmPrint, printCommand},
        {cmPrintPreview, printPreviewCommand},
        // Data exchange.
        {cmExportInroads, exportInroads},
        {cmExportGeneric, exportGeneric},
        {cmExportDxf, exportDxf},
        {cmDxfDefaults, editDxfExportDefaults},
        {cmImportInroads, importInroads},
        {cmImportGeneric, importGeneric},
        {cmExportLandXml, exportLandXml},
        {cmImportLandXml, importLandXml},
    };
    return table;
}

}  // namespace gw
