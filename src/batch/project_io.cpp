#include "batch/project_io.h"

#include "shell/defaults.h"
#include "shell/project_commands.h"
#include "shell/project_file.h"
#include "support/io_error.h"

namespace gw::batch {

namespace {

// The texts of Save and Save As.
constexpr std::string_view cannotWrite = "Could not write data file";
constexpr std::string_view errorWriting = "Error writing data file";

void sayFailure(UserInteraction& ui, std::string_view prefix, std::int16_t status)
{
    ui.errorBeep();
    ui.messageBox(std::string(prefix) + "\r" + ioErrorText(status), MessageKind::error,
                  button::ok);
}

void sayCannotWrite(UserInteraction& ui, std::int16_t status)
{
    sayFailure(ui, cannotWrite, status);
}

}  // namespace

const OutputMessages projectOutputMessages = {sayCannotWrite, sayCannotWrite};

bool openProject(const std::string& path, AlignmentDocument& doc, BatchInteraction& ui)
{
    std::string fileName;
    const GeneralDefaults defaults;
    ProjectCommands commands(doc, fileName, defaults, ui);
    ui.nameNextFile(path);
    const int errorsBefore = ui.errorCount();
    commands.openFile();
    return ui.errorCount() == errorsBefore;
}

void writeProjectFile(const std::string& path, AlignmentDocument& doc, UserInteraction& ui)
{
    const FileStatus status = storeProjectFile(path, doc);
    switch (status.outcome) {
    case FileOutcome::ok: return;
    case FileOutcome::cannotCreate: sayFailure(ui, cannotWrite, status.ioStatus); return;
    default: sayFailure(ui, errorWriting, status.ioStatus); return;
    }
}

void startNewProject(AlignmentDocument& doc)
{
    doc.dispose();
    doc.initNew(newProjectInfo(GeneralDefaults{}));
}

}  // namespace gw::batch
