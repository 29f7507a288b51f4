#include "tv/hot_key.h"

#include <cctype>

#include "tv/group.h"

namespace tv {

bool hotKeyPressed(const View& view, const Event& event, char hot, bool whenFocused)
{
    if (hot == 0 || event.what != evKeyDown) return false;
    if (event.keyDown.keyCode == altCode(hot)) return true;
    // Typed characters carry no scan code.
    if (event.keyDown.keyCode >= 0x100) return false;
    const int typed = std::toupper(event.keyDown.charCode());
    if (typed != static_cast<unsigned char>(hot)) return false;
    const bool post = view.owner() && view.owner()->phase() == Group::Phase::postProcess;
    return post || (whenFocused && view.getState(sfFocused));
}

} // namespace tv
