#include "core/session/session.h"

#include "core/files/defaults.h"
#include "core/files/program_directory.h"
#include "core/files/project_file.h"

namespace gw {

Session::Session(UserInteraction& ui, DefaultsLocation defaults)
    : ui_(ui), defaults_(std::move(defaults)), fileName_(noNameFile),
      files_(document_, fileName_, general_, ui_)
{
}

void Session::start()
{
    loadDefaults(defaults_.readFrom, general_, dxf_, ui_);
    document_.initNew(newProjectInfo(general_));
    fileName_ = noNameFile;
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
