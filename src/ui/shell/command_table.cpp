#include "ui/shell/command_table.h"

#include "tv/commands.h"
#include "ui/editing/curve_restrictions_dialog.h"
#include "ui/editing/curve_table_window.h"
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

namespace gw {

namespace {

ProjectCommands& files(AlignmentApp& app)
{
    return app.session().projectCommands();
}

// A project file command; the project it opened or saved goes on the recent list.
template <auto command> void fileCommand(AlignmentApp& app)
{
    (files(app).*command)();
    app.session().noteProjectFile();
    app.showRecentProjects();
}

template <std::size_t index> void openRecent(AlignmentApp& app)
{
    app.session().openRecentProject(index);
    app.showRecentProjects();
}

// A command of a subsystem below the shell: it works on the application as its workspace.
template <void (*command)(Workspace&)> void onWorkspace(AlignmentApp& app)
{
    command(app);
}

// A command whose changes are one undo step, whatever it asks between them (an import: its
// PIs and end grades).
template <void (*command)(Workspace&)> void asOneStep(AlignmentApp& app)
{
    DocumentHistory::Group step(app.session().history());
    command(app);
}

void undoOrRedo(AlignmentApp& app, tv::Command command)
{
    EditingContext context = app.editingContext();
    gw::undoOrRedo(context, command);
}

} // namespace

const std::map<CommandCode, CommandAction>& commandTable()
{
    static const std::map<CommandCode, CommandAction> table = {
        // Project files.
        {tv::cmNew, fileCommand<&ProjectCommands::newFile>},
        {tv::cmOpen, fileCommand<&ProjectCommands::openFile>},
        {tv::cmSave, fileCommand<&ProjectCommands::saveFile>},
        {tv::cmSaveAs, fileCommand<&ProjectCommands::saveFileAs>},
        {cmRecentProject + 0, openRecent<0>},
        {cmRecentProject + 1, openRecent<1>},
        {cmRecentProject + 2, openRecent<2>},
        {cmRecentProject + 3, openRecent<3>},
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
        {cmUndo, [](AlignmentApp& app) { undoOrRedo(app, cmUndo); }},
        {cmRedo, [](AlignmentApp& app) { undoOrRedo(app, cmRedo); }},
        {cmEditAlignment, [](AlignmentApp& app) { openEditAlignmentWindow(app.editingContext()); }},
        {cmCurveTable, [](AlignmentApp& app) { openCurveTable(app.editingContext()); }},
        {cmGrades, [](AlignmentApp& app) { editGradeValues(app.document()); }},
        {cmCurveRestrictions,
         [](AlignmentApp& app) { editCurveRestrictions(app.document(), app.ui()); }},
        {cmProfileView, onWorkspace<openProfileView>},
        // Reports.
        {cmReportSetup, onWorkspace<reportSetupCommand>},
        {cmPrint, [](AlignmentApp& app) { printCommand(app, app.previewWindow()); }},
        {cmPrintPreview, [](AlignmentApp& app) { printPreviewCommand(app, app.previewWindow()); }},
        // Data exchange.
        {cmExportInroads, onWorkspace<exportInroads>},
        {cmExportGeneric, onWorkspace<exportGeneric>},
        {cmExportDxf, onWorkspace<exportDxf>},
        {cmDxfDefaults, onWorkspace<editDxfExportDefaults>},
        {cmImportInroads, asOneStep<importInroads>},
        {cmImportGeneric, asOneStep<importGeneric>},
        {cmExportLandXml, onWorkspace<exportLandXml>},
        {cmImportLandXml, asOneStep<importLandXml>},
    };
    return table;
}

} // namespace gw
