#include "core/session/session.h"

#include "core/files/defaults.h"
#include "core/files/project_file.h"

namespace gw {

Session::Session(UserInteraction& ui, std::string defaultsPath)
    : ui_(ui), defaultsPath_(std::move(defaultsPath)), fileName_(noNameFile),
      files_(document_, fileName_, general_, ui_)
{
}

void Session::start()
{
    loadDefaults(defaultsPath_, general_, dxf_, ui_);
    document_.initNew(newProjectInfo(general_));
    fileName_ = noNameFile;
}

void Session::updateDefaults()
{
    saveDefaults(defaultsPath_, general_, dxf_, ui_);
}

void Session::generalDefaultsAccepted()
{
    applyGeneralDefaults(general_, document_, ui_);
}

std::optional<std::string> Session::saveEmergencyCopy() const
{
    if (!document_.isModified()) return std::nullopt;
    if (const auto written = writeEmergencyCopy(fileName_, document_))
        return "Unsaved changes written to " + *written;
    return "Unsaved changes could not be written to " + fileName_ + ".save";
}

} // namespace gw
