/*
 * Works out a message box before it is built: title, text lines, height and the places of the
 * buttons. The width comes first because the text is wrapped to it, and the line count then sets
 * the height unless the caller gave a size. The buttons follow the order of the table and are
 * centred as one row.
 */
#include "tv/message_box_plan.h"

#include <algorithm>
#include <array>

namespace tv {

namespace {

std::string titleOf(unsigned flags)
{
    switch (flags & 0x000F) {
    case mfError:
        return "Error";
    case mfInformation:
        return "Information";
    case mfConfirmation:
        return "Confirm";
    default:
        return "Warning";
    }
}

struct ButtonKind {
    unsigned flag;
    const char* title;
    std::uint16_t command;
};

// The framework's commands: OK 10, Cancel 11, Yes 12, No 13.
constexpr std::array<ButtonKind, 4> buttonKinds{{{mfYesButton, "~Y~es", 12},
                                                 {mfNoButton, "~N~o", 13},
                                                 {mfOKButton, "O~K~", 10},
                                                 {mfCancelButton, "Cancel", 11}}};

} // namespace

MessageBoxPlan planMessageBox(std::string_view text, unsigned flags,
                              std::optional<std::pair<int, int>> size, int maxHeight)
{
    MessageBoxPlan plan;
    plan.title = titleOf(flags);
    if (size) {
        plan.width = size->first;
        plan.height = size->second;
    }
    plan.lines = layoutText(text, plan.textWidth());
    if (!size) {
        const int needed = static_cast<int>(plan.lines.size()) + MessageBoxPlan::textTop + 3;
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // requires.
        plan.height = std::clamp(needed, MessageBoxPlan::defaultHeight,
                                 std::max(maxHeight, MessageBoxPlan::defaultHeight));
    }
    for (const auto& kind : buttonKinds) {
        if (!(flags & kind.flag)) continue;
        // The index is taken before the button is added, so it is the place No is about to get.
        if (kind.flag == mfNoButton && (flags & mfNoDefault))
            plan.defaultButton = static_cast<int>(plan.buttons.size());
        // The column stays 0 until the number of buttons, and so the row's total width, is known.
        plan.buttons.push_back({0, kind.title, kind.command});
    }
    const int n = static_cast<int>(plan.buttons.size());
    const int total =
        n * MessageBoxPlan::buttonWidth + std::max(n - 1, 0) * MessageBoxPlan::buttonGap;
    int x = (plan.width - total) / 2;
    for (auto& b : plan.buttons) {
        b.x = x;
        x += MessageBoxPlan::buttonWidth + MessageBoxPlan::buttonGap;
    }
    return plan;
}

} // namespace tv
