#include "core/support/user_messages.h"

#include "core/support/interaction.h"
#include "text/cp437.h"

namespace gw {

void reportFileError(UserInteraction& ui, std::string_view prefix, IoStatus status)
{
    ui.errorBeep();
    ui.messageBox(std::string(prefix) + "\r" + status.text(), MessageKind::error, button::ok);
}

void reportFileError(UserInteraction& ui, std::string_view prefix, const std::string& path,
                     IoStatus status)
{
    reportFileError(ui, std::string(prefix) + "\r" + hostPathToText(path), status);
}

void reportFileDone(UserInteraction& ui, std::string_view note, const std::string& path)
{
    ui.messageBox(std::string(note) + "\r" + hostPathToText(path), MessageKind::information,
                  button::ok);
}

bool confirmOverwrite(UserInteraction& ui)
{
    ui.questionBeep();
    return ui.messageBox(fileText::fileExists, MessageKind::warning, button::yes | button::no) ==
           cmd::yes;
}

} // namespace gw
