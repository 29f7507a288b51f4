#pragma once
// The note that ends a successful file operation: shown alone in the status window for a
// moment, then the window closes.

#include <string_view>

#include "core/support/interaction.h"

namespace gw {

inline constexpr unsigned successNoteMs = 1500;

inline void showSuccessNote(UserInteraction& ui, std::string_view note)
{
    ui.showStatusWindow(true);
    ui.setStatusText(note);
    ui.delayMs(successNoteMs);
    ui.closeStatusWindow();
}

} // namespace gw
