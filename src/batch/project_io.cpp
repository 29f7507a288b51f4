#include "batch/project_io.h"

#include <filesystem>

#include "core/files/defaults.h"
#include "core/files/project_commands.h"
#include "core/support/file_names.h"

namespace gw::batch {

const OutputMessages projectOutputMessages = {reportCannotWriteProject, reportCannotWriteProject};

bool openProject(const std::string& path, AlignmentDocument& doc, BatchInteraction& ui)
{
    std::string fileName;
    const GeneralDefaults defaults;
    ProjectCommands commands(doc, fileName, defaults, ui);
    ui.nameNextFile(path);
    const AboutFile about(ui, path);
    const int errorsBefore = ui.errorCount();
    commands.openFile();
    return ui.errorCount() == errorsBefore;
}

std::string dialogFileName(const std::string& path)
{
    return absoluteFileName(path);
}

void startNewProject(AlignmentDocument& doc)
{
    doc.dispose();
    doc.initNew(newProjectInfo(GeneralDefaults{}));
}

} // namespace gw::batch
