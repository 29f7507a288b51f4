#pragma once
// The focus of a dialog that has just been built.

#include "tv/group.h"

namespace gw {

// Gives the focus to the first selectable control in the order of insertion, where the
// classic select-next step after the last insertion puts it; Tab then walks the controls in
// that order.
inline void selectFirstControl(tv::Group& dialog)
{
    dialog.setCurrent(nullptr);
    dialog.selectNext(false);
}

} // namespace gw
