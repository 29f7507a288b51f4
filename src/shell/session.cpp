/*
 * Connects the document, its file name and the stored defaults for one run of the program.
 */
#include "shell/session.h"

#include "shell/defaults.h"

namespace gw {

Session::Session(UserInteraction& ui, std::string defaultsPath)
    : ui_(ui),
      defaultsPath_(std::move(defaultsPath)),
      fileName_(noNameFile),
      files_(document_, fileName_, general_, ui_)
{
}

void Session::start()
{
    // The defaults must be loaded first, since the new document takes its project information from
    // general_.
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

}  // namespace gw
