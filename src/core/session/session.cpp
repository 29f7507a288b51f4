#include "core/session/session.h"

#include <filesystem>
#include <system_error>

#include "core/files/defaults.h"
#include "core/files/program_directory.h"
#include "core/files/project_file.h"

namespace gw {

Session::Session(UserInteraction& ui, DefaultsLocation defaults, std::string recentProjectsFile)
    : ui_(ui), defaults_(std::move(defaults)), fileName_(noNameFile),
      files_(document_, fileName_, general_, ui_), recent_(std::move(recentProjectsFile))
{
}

void Session::start()
{
    recent_.load();
    loadDefaults(defaults_.readFrom, general_, dxf_, ui_);
    document_.initNew(newProjectInfo(general_));
    fileName_ = noNameFile;
}

void Session::noteProjectFile()
{
    if (document_.isModified() || fileName_ == noNameFile) return;
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(fileName_, error);
    if (!error) recent_.add(path.lexically_normal().string());
}

void Session::openRecentProject(std::size_t index)
{
    if (index >= recent_.paths().size()) return;
    const std::string path = recent_.paths()[index];
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        recent_.remove(path);
        ui_.messageBox(recentProjectGoneText(path), MessageKind::error, button::ok);
        return;
    }
    openProject(path);
}

void Session::openProject(const std::string& path)
{
    files_.openProject(path);
    noteProjectFile();
}

std::string recentProjectGoneText(const std::string& path)
{
    return "Project not found, taken off the list of recent projects:\r" + path;
}

void Session::updateDefaults()
{
    saveDefaults(defaults_.writeTo, general_, dxf_, ui_);
}

void Session::generalDefaultsAccepted()
{
    applyGeneralDefaults(general_, document_, ui_);
}

std::optional<std::string> Session::saveEmergencyCopy() const
{
    if (!document_.isModified()) return std::nullopt;
    const EmergencyFallback fallback{userStateDirectoryOfThisRun(),
                                     emergencyCopyStamp(std::time(nullptr))};
    if (const auto written = writeEmergencyCopy(fileName_, document_, fallback))
        return "Unsaved changes written to " + *written;
    std::string text = "Unsaved changes could not be written to " + fileName_ + ".save";
    if (!fallback.directory.empty()) text += " or to " + emergencyFallbackName(fileName_, fallback);
    return text;
}

} // namespace gw
