#include "ui/shell/screen_interaction.h"

#include "core/support/sound.h"
#include "tv/desktop.h"
#include "tv/file_dialog.h"
#include "tv/message_box.h"
#include "tv/program.h"
#include "ui/base/commands.h"
#include "ui/shell/status_window.h"

namespace gw {

namespace {

unsigned kindFlag(MessageKind kind)
{
    switch (kind) {
    case MessageKind::warning:
        return tv::mfWarning;
    case MessageKind::error:
        return tv::mfError;
    case MessageKind::information:
        return tv::mfInformation;
    case MessageKind::confirmation:
        return tv::mfConfirmation;
    }
    return tv::mfWarning;
}

unsigned buttonFlags(unsigned buttons)
{
    unsigned flags = 0;
    if (buttons & button::yes) flags |= tv::mfYesButton;
    if (buttons & button::no) flags |= tv::mfNoButton;
    if (buttons & button::ok) flags |= tv::mfOKButton;
    if (buttons & button::cancel) flags |= tv::mfCancelButton;
    if (buttons & button::noDefault) flags |= tv::mfNoDefault;
    return flags;
}

// Events a drain takes at most: the terminal's queue is finite, but a terminal that keeps
// reporting must not hold the program.
constexpr int drainLimit = 10000;

} // namespace

ScreenInteraction::ScreenInteraction(tv::Program& program) : program_(program)
{
    setBellHook([&program] { program.terminal().bell(); });
}

ScreenInteraction::~ScreenInteraction()
{
    setBellHook({});
    closeStatusWindow();
}

std::uint16_t ScreenInteraction::messageBox(std::string_view text, MessageKind kind,
                                            unsigned buttons, std::optional<CellRect> bounds)
{
    const unsigned flags = kindFlag(kind) | buttonFlags(buttons);
    if (bounds)
        return tv::messageBox(tv::Rect(bounds->ax, bounds->ay, bounds->bx, bounds->by), text,
                              flags);
    return tv::messageBox(text, flags);
}

void ScreenInteraction::warningBeep()
{
    gw::warningBeep();
}
void ScreenInteraction::errorBeep()
{
    gw::errorBeep();
}
void ScreenInteraction::questionBeep()
{
    gw::questionBeep();
}

void ScreenInteraction::showStatusWindow(bool withoutCancelLine)
{
    if (statusWindow_ != nullptr) return;
    statusText_.clear();
    // In front of everything, but not selected: a dialog that is running (a note shown
    // from inside it) keeps the focus.
    tv::Group* place =
        program_.desktop() != nullptr ? static_cast<tv::Group*>(program_.desktop()) : &program_;
    statusWindow_ = place->insert(std::make_unique<StatusWindow>(statusText_, withoutCancelLine));
    program_.refresh();
}

void ScreenInteraction::setStatusText(std::string_view text)
{
    statusText_ = text;
    if (statusWindow_ == nullptr) return;
    tv::message(statusWindow_, tv::evBroadcast, cmStatusRefresh);
    // Long work runs without going back to the event loop: show the new line now.
    program_.refresh();
}

void ScreenInteraction::closeStatusWindow()
{
    if (statusWindow_ == nullptr) return;
    if (auto* owner = statusWindow_->owner()) owner->remove(*statusWindow_);
    statusWindow_ = nullptr;
    program_.invalidate();
}

// Both take from the program's queue: an event put there (a command of a button) comes
// before what the terminal has.
bool ScreenInteraction::escapePressed()
{
    tv::Event event;
    if (!program_.takePendingEvent(event)) return false;
    return event.what == tv::evKeyDown && event.keyDown.keyCode == tv::kbEsc;
}

// Nothing is drawn until the queue is empty: a screen that showed the end of the operation
// (its status window closed) before the queue was empty would lose the keys typed on seeing it.
void ScreenInteraction::drainEvents()
{
    tv::Event event;
    for (int i = 0; i < drainLimit && program_.takePendingEventUndrawn(event); ++i) {
    }
}

void ScreenInteraction::delayMs(unsigned milliseconds)
{
    program_.refresh();
    gw::delayMs(milliseconds);
}

std::optional<std::string> ScreenInteraction::chooseFile(const FileDialogRequest& request)
{
    tv::FileDialogSetup setup;
    setup.wildcard = request.wildcard;
    setup.title = request.title;
    setup.inputLabel = request.inputLabel;
    setup.initialName = request.initialName;
    setup.buttons =
        (request.openButton ? tv::fdOpenButton : 0u) | (request.helpButton ? tv::fdHelpButton : 0u);
    setup.historyId = request.historyId;
    setup.helpContext = request.helpContext;
    std::string chosen = tv::runFileDialog(program_, setup);
    if (chosen.empty()) return std::nullopt;
    return chosen;
}

} // namespace gw
