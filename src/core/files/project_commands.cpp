#include "core/files/project_commands.h"

#include "core/files/defaults.h"
#include "core/files/project_file.h"
#include "core/support/file_names.h"
#include "core/support/io_error.h"
#include "core/support/success_note.h"
#include "core/support/user_messages.h"

namespace gw {

namespace {

constexpr std::string_view projectExtension = "PGD";
constexpr std::string_view backupExtension = "BAK";
constexpr std::string_view projectWildcard = "*.pgd";
constexpr int projectHistory = 100;
constexpr std::uint16_t hcOpenFile = 37;
constexpr std::uint16_t hcSaveFileAs = 38;

constexpr std::string_view saveChangesQuestion = "Current file has been modified. Save?";

} // namespace

void reportCannotWriteProject(UserInteraction& ui, IoStatus status)
{
    reportFileError(ui, "Could not write data file", status);
}

bool saveProjectAndReport(const std::string& path, const std::string& backupPath,
                          AlignmentDocument& doc, UserInteraction& ui, FileSystem& fs)
{
    const FileStatus status = saveProjectFile(path, backupPath, doc, fs);
    switch (status.outcome) {
    case FileOutcome::ok:
        return true;
    case FileOutcome::cannotCreate:
        reportCannotWriteProject(ui, status.ioStatus);
        return false;
    default:
        reportFileError(ui, "Error writing data file", status.ioStatus);
        return false;
    }
}

ProjectCommands::ProjectCommands(AlignmentDocument& document, std::string& fileName,
                                 const GeneralDefaults& defaults, UserInteraction& ui)
    : ProjectCommands(document, fileName, defaults, ui, hostFileSystem())
{
}

ProjectCommands::ProjectCommands(AlignmentDocument& document, std::string& fileName,
                                 const GeneralDefaults& defaults, UserInteraction& ui,
                                 FileSystem& fs)
    : document_(document), fileName_(fileName), defaults_(defaults), ui_(ui), fs_(fs)
{
}

void ProjectCommands::newFile()
{
    if (!askToSaveChanges(false)) return;
    startNewDocument();
    showSuccessNote(ui_, "New file created successfully.");
}

void ProjectCommands::openFile()
{
    FileDialogRequest request;
    request.wildcard = projectWildcard;
    request.title = "Open a file";
    request.inputLabel = "~N~ame";
    request.initialName = projectWildcard;
    request.openButton = true;
    request.helpButton = true;
    request.historyId = projectHistory;
    request.helpContext = hcOpenFile;
    auto path = ui_.chooseFile(request);
    if (!path) return;
    openPath(*path);
}

void ProjectCommands::openPath(const std::string& path)
{
    if (!askToSaveChanges(false)) return;

    document_.dispose();
    fileName_ = path;
    const FileStatus status = loadProjectFile(fileName_, document_);
    if (status.ok()) {
        showSuccessNote(ui_, "File opened successfully.");
        return;
    }
    // Nothing of the failed file may stay behind its name: a later Save would make it the
    // backup or overwrite it.
    startNewDocument();
    switch (status.outcome) {
    case FileOutcome::invalidSignature:
        ui_.errorBeep();
        ui_.messageBox("Error: Invalid Data file.", MessageKind::error, button::ok);
        break;
    case FileOutcome::readError:
        reportFileError(ui_, "Error reading data file", status.ioStatus);
        break;
    default:
        reportFileError(ui_, "Could not open data file", status.ioStatus);
        break;
    }
}

void ProjectCommands::saveFile()
{
    if (justFileName(fileName_) == noNameFile) {
        saveFileAs();
        return;
    }
    writeProject();
}

void ProjectCommands::saveFileAs()
{
    FileDialogRequest request;
    request.wildcard = projectWildcard;
    request.title = "Save File As";
    request.inputLabel = "~N~ame";
    request.initialName = fileName_;
    request.historyId = projectHistory;
    request.helpContext = hcSaveFileAs;
    auto chosen = ui_.chooseFile(request);
    if (!chosen || chosen->empty()) return;

    const std::string name = forceExtension(*chosen, projectExtension);
    if (fileExists(name)) {
        if (!confirmOverwrite(ui_)) return;
    }
    fileName_ = name;
    writeProject();
}

bool ProjectCommands::confirmQuit()
{
    if (!askToSaveChanges(true)) return false;
    document_.dispose();
    return true;
}

bool ProjectCommands::askToSaveChanges(bool forQuit)
{
    if (!document_.isModified()) return true;
    const auto kind = forQuit ? MessageKind::warning : MessageKind::confirmation;
    const auto answer = ui_.messageBox(saveChangesQuestion, kind, button::yesNoCancel);
    if (answer == cmd::cancel) return false;
    // The command goes on whatever the save's outcome.
    if (answer == cmd::yes) saveFile();
    return true;
}

void ProjectCommands::startNewDocument()
{
    document_.dispose();
    document_.initNew(newProjectInfo(defaults_));
    fileName_ = noNameFile;
}

void ProjectCommands::writeProject()
{
    if (saveProjectAndReport(fileName_, forceExtension(fileName_, backupExtension), document_, ui_,
                             fs_))
        showSuccessNote(ui_, "File saved successfully.");
}

} // namespace gw
