#include "core/files/defaults.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <unistd.h>

#include "core/files/program_directory.h"
#include "core/support/file_names.h"
#include "core/support/success_note.h"

namespace gw {

namespace {

bool isWritableDirectory(const std::string& dir)
{
    std::error_code error;
    return std::filesystem::is_directory(dir, error) && ::access(dir.c_str(), W_OK) == 0;
}

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

void showError(UserInteraction& ui, std::string_view text)
{
    ui.messageBox(text, MessageKind::error, button::ok);
}

// The user's configuration directory may not exist before the first Update.
void makeParentDirectory(const std::string& path)
{
    auto parent = std::filesystem::path(path).parent_path();
    if (parent.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(parent, error);
}

// The three fields of the project information that come from the defaults.
void takeDefaultNames(const GeneralDefaults& general, ProjectInfo& info)
{
    info.companyName = general.companyName;
    info.projectName = general.projectName;
    info.projectNumber = general.projectNumber;
}

} // namespace

std::string defaultsFilePath(const DefaultsDirectories& dirs)
{
    const std::string file(defaultsFileName);
    if (!dirs.programDir.empty() && isWritableDirectory(dirs.programDir))
        return addBackslash(dirs.programDir) + file;
    if (!dirs.xdgConfigHome.empty() && dirs.xdgConfigHome.front() == '/')
        return addBackslash(dirs.xdgConfigHome) + "gradewise/" + file;
    if (!dirs.home.empty()) return addBackslash(dirs.home) + ".config/gradewise/" + file;
    return file;
}

DefaultsDirectories defaultsDirectoriesOfThisRun()
{
    return {programDirectory(), environment("XDG_CONFIG_HOME"), environment("HOME")};
}

void loadDefaults(const std::string& path, GeneralDefaults& general, DxfDefaults& dxf,
                  UserInteraction& ui)
{
    GeneralDefaults readGeneral = general;
    DxfDefaults readDxf = dxf;
    switch (loadDefaultsFile(path, readGeneral, readDxf).outcome) {
    case FileOutcome::ok:
        general = readGeneral;
        dxf = readDxf;
        return;
    case FileOutcome::invalidSignature:
        showError(ui, "Error: Invalid defaults file.");
        return;
    case FileOutcome::readError:
        showError(ui, "Error reading defaults file");
        return;
    default:
        showError(ui, "Could not open defaults file");
        return;
    }
}

void saveDefaults(const std::string& path, const GeneralDefaults& general, const DxfDefaults& dxf,
                  UserInteraction& ui)
{
    makeParentDirectory(path);
    switch (storeDefaultsFile(path, general, dxf).outcome) {
    case FileOutcome::ok:
        showSuccessNote(ui, "Defaults updated successfully.");
        return;
    case FileOutcome::cannotCreate:
        showError(ui, "Could not create defaults file");
        return;
    default:
        showError(ui, "Error writing defaults file");
        return;
    }
}

ProjectInfo newProjectInfo(const GeneralDefaults& general)
{
    ProjectInfo info;
    takeDefaultNames(general, info);
    return info;
}

bool applyGeneralDefaults(const GeneralDefaults& general, AlignmentDocument& doc,
                          UserInteraction& ui)
{
    if (ui.messageBox("Do you want to apply these changes to the current file?",
                      MessageKind::confirmation, button::yes | button::no) != cmd::yes)
        return false;
    ProjectInfo info = doc.projectInfo();
    takeDefaultNames(general, info);
    doc.setProjectInfo(info);
    return true;
}

} // namespace gw
