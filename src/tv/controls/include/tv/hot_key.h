#pragma once
// The hot-letter rule shared by buttons, labels and clusters.

#include "tv/view.h"

namespace tv {

// Whether a key event presses the hot letter `hot` (upper case; 0 for none) of a view:
// Alt+letter always; the plain letter when the owner offers the key after the focused control
// left it (the post-process pass), or, with `whenFocused`, while the view has the focus.
bool hotKeyPressed(const View& view, const Event& event, char hot, bool whenFocused = false);

} // namespace tv
