#include "batch/project_io.h"

#include <filesystem>

#include "core/files/defaults.h"
#include "core/files/project_commands.h"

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
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

void startNewProject(AlignmentDocument& doc)
{
    doc.dispose();
    doc.initNew(newProjectInfo(GeneralDefaults{}));
}

} // namespace gw::batch
