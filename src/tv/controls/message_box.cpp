#include "tv/message_box.h"

#include <memory>

#include "tv/button.h"
#include "tv/desktop.h"
#include "tv/dialog.h"
#include "tv/program.h"
#include "tv/static_text.h"

namespace tv {

namespace {

// The text area has the plan's text width, so the static text lays the text out exactly as
// the plan did.
Command run(std::string_view text, const MessageBoxPlan& plan, Point origin)
{
    Program* program = Program::current();
    if (!program) return cmCancel;
    Dialog dialog(Rect(origin, origin + Point{plan.width, plan.height}), plan.title);
    dialog.insert(std::make_unique<StaticText>(
        Rect(MessageBoxPlan::textLeft, MessageBoxPlan::textTop, plan.width - 2, plan.buttonRow()),
        std::string(text)));
    View* defaultButton = nullptr;
    for (std::size_t i = 0; i < plan.buttons.size(); ++i) {
        const auto& b = plan.buttons[i];
        const bool isDefault = static_cast<int>(i) == plan.defaultButton;
        View* button = dialog.insert(std::make_unique<Button>(
            Rect(b.x, plan.buttonRow(), b.x + MessageBoxPlan::buttonWidth, plan.buttonRow() + 2),
            b.title, b.command, isDefault ? bfDefault : bfNormal));
        if (isDefault) defaultButton = button;
    }
    // The focus starts on the default button, so that Enter gives its answer.
    dialog.setCurrent(defaultButton);
    return program->execView(dialog);
}

Point desktopSize()
{
    Program* program = Program::current();
    if (program && program->desktop()) return program->desktop()->size();
    return Program::minimumSize;
}

} // namespace

Command messageBox(std::string_view text, unsigned flags)
{
    const Point desk = desktopSize();
    const auto plan = planMessageBox(text, flags, std::nullopt, desk.y);
    return run(text, plan, {(desk.x - plan.width) / 2, (desk.y - plan.height) / 2});
}

Command messageBox(const Rect& bounds, std::string_view text, unsigned flags)
{
    return run(text, planMessageBox(text, flags, std::pair{bounds.width(), bounds.height()}),
               bounds.a);
}

} // namespace tv
