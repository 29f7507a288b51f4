#include "tv/dialog.h"

namespace tv {

Dialog::Dialog(const Rect& bounds, std::string title) : Window(bounds, std::move(title))
{
    growMode = 0;
    paletteKind = WindowPalette::gray;
}

Palette Dialog::getPalette() const
{
    return dialogPalette();
}

void Dialog::handleEvent(Event& event)
{
    Window::handleEvent(event);
    switch (event.what) {
    case evKeyDown:
        if (event.keyDown.keyCode == kbEsc) {
            putEvent(Event::command(cmCancel));
            clearEvent(event);
        } else if (event.keyDown.keyCode == kbEnter) {
            // The default button answers this broadcast by pressing itself.
            putEvent(Event::broadcast(cmDefault));
            clearEvent(event);
        }
        break;
    case evCommand:
        switch (event.message.command) {
        case cmOK:
        case cmCancel:
        case cmYes:
        case cmNo:
            if (getState(sfModal)) {
                endModal(event.message.command);
                clearEvent(event);
            }
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
}

bool Dialog::valid(Command command)
{
    if (command == cmCancel) return true;
    return Group::valid(command);
}

} // namespace tv
