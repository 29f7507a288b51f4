#include "tv/program.h"
#include "tv/text_layout.h"

#include <algorithm>

#include "tv/desktop.h"
#include "tv/menu_bar.h"
#include "tv/status_line.h"

namespace tv {

namespace {

Program* runningProgram = nullptr;

// How long a read waits before idle runs (the clock of a program ticks in idle).
constexpr int idleWaitMs = 50;

Rect layoutArea(Point terminalSize)
{
    return {0, 0, std::max(terminalSize.x, Program::minimumSize.x),
            std::max(terminalSize.y, Program::minimumSize.y)};
}

} // namespace

Program::Program(Terminal& terminal)
    : Group(layoutArea(terminal.size())), terminal_(&terminal), mode_(terminal.screenMode())
{
    previous_ = runningProgram;
    runningProgram = this;
    buffer_.resize(terminal.size().x, terminal.size().y);
    setState(sfSelected | sfFocused, true);
}

Program::~Program()
{
    graveyard_.clear();
    if (runningProgram == this) runningProgram = previous_;
}

Program* Program::current()
{
    return runningProgram;
}

void Program::initScreen()
{
    if (initialised_) return;
    initialised_ = true;
    const Rect r = getExtent();
    if (auto d = initDesktop(Rect(r.a.x, r.a.y + 1, r.b.x, r.b.y - 1)))
        desktop_ = insert(std::move(d));
    if (auto s = initStatusLine(Rect(r.a.x, r.b.y - 1, r.b.x, r.b.y)))
        statusLine_ = insert(std::move(s));
    if (auto m = initMenuBar(Rect(r.a.x, r.a.y, r.b.x, r.a.y + 1))) menuBar_ = insert(std::move(m));
}

std::unique_ptr<StatusLine> Program::initStatusLine(const Rect& r)
{
    return std::make_unique<StatusLine>(
        r, std::vector<StatusDef>{
               {0, 0xFFFF, {{"~Alt-X~ Exit", kbAltX, cmQuit}, {"", kbF10, cmMenu}}}});
}

std::unique_ptr<MenuBar> Program::initMenuBar(const Rect& r)
{
    return std::make_unique<MenuBar>(r, Menu{});
}

std::unique_ptr<Desktop> Program::initDesktop(const Rect& r)
{
    return std::make_unique<Desktop>(r);
}

Command Program::run()
{
    initScreen();
    setState(sfModal, true);
    const Command c = execute();
    setState(sfModal, false);
    return c;
}

Command Program::execute()
{
    do {
        endState_ = 0;
        do {
            // Views closed while the last event was handled are deleted here, where no
            // handler of theirs can still be running.
            graveyard_.clear();
            Event e;
            getEvent(e);
            handleEvent(e);
            if (e.what != evNothing) eventError(e);
        } while (endState_ == 0);
    } while (!valid(endState_));
    return endState_;
}

void Program::getEvent(Event& event)
{
    if (!pending_.empty()) {
        event = pending_.front();
        pending_.erase(pending_.begin());
    } else {
        refresh();
        if (terminal_->readEvent(event, idleWaitMs)) {
            dirty_ = true;
            dropUnseenInput(event);
        } else {
            event = Event{};
            checkResize();
            idle();
        }
    }
    // The status line sees every key first, so that its keys work in dialogs too, and the
    // left-button clicks that land on it. Other buttons are left to the program's own
    // getEvent, which may drop them before anything acts on them.
    if (statusLine_ != nullptr && statusLine_->exposed()) {
        const bool leftClickOnIt = event.what == evMouseDown &&
                                   event.mouse.buttons == mbLeftButton &&
                                   viewAt(makeLocal(event.mouse.where)) == statusLine_;
        if (event.what == evKeyDown || leftClickOnIt) statusLine_->handleEvent(event);
    }
}

void Program::putEvent(const Event& event)
{
    pending_.push_back(event);
}

bool Program::takePendingEvent(Event& event)
{
    refresh();
    return takePendingEventUndrawn(event);
}

bool Program::takePendingEventUndrawn(Event& event)
{
    if (!pending_.empty()) {
        event = pending_.front();
        pending_.erase(pending_.begin());
        return true;
    }
    if (!terminal_->readEvent(event, 0)) {
        event = Event{};
        return false;
    }
    dirty_ = true;
    dropUnseenInput(event);
    return true;
}

// While the terminal is too small the screen shows only the message: keys and clicks would
// act on views the user cannot see (Enter answering a question unread), so they are dropped.
void Program::dropUnseenInput(Event& event) const
{
    const Point s = terminal_->size();
    const bool tooSmall = s.x < minimumSize.x || s.y < minimumSize.y;
    if (tooSmall && (event.what & (evKeyboard | evMouse))) event = Event{};
}

void Program::handleEvent(Event& event)
{
    Group::handleEvent(event);
    if (event.what == evCommand && event.message.command == cmQuit) {
        endModal(cmQuit);
        clearEvent(event);
    }
}

void Program::idle()
{
    if (statusLine_ != nullptr) statusLine_->update(getHelpCtx());
}

Command Program::execView(View& view)
{
    if (desktop_ != nullptr) return desktop_->execView(view);
    return Group::execView(view);
}

Command Program::executeDialog(View& dialog, DataOut data)
{
    if (!data.empty()) dialog.setData(data);
    const Command c = execView(dialog);
    if (c != cmCancel && !data.empty()) dialog.getData(data);
    return c;
}

View* Program::insertWindow(std::unique_ptr<View> window)
{
    if (!window || !window->valid(cmValid)) return nullptr;
    Group* place = desktop_ != nullptr ? static_cast<Group*>(desktop_) : this;
    View* w = place->insert(std::move(window));
    w->select();
    return w;
}

Palette Program::getPalette() const
{
    return appPalette(mode_);
}

void Program::setScreenMode(ScreenMode mode)
{
    mode_ = mode;
    dirty_ = true;
}

void Program::refresh()
{
    checkResize();
    if (statusLine_ != nullptr) statusLine_->update(getHelpCtx());
    if (!dirty_) return;
    redraw();
    terminal_->flush(buffer_, cursorState());
    dirty_ = false;
}

void Program::redraw()
{
    if (buffer_.size() != terminal_->size())
        buffer_.resize(terminal_->size().x, terminal_->size().y);
    if (buffer_.width() < minimumSize.x || buffer_.height() < minimumSize.y) {
        drawTooSmall();
        return;
    }
    Canvas canvas(buffer_);
    draw(canvas);
}

void Program::drawTooSmall()
{
    buffer_.fill(Cell{' ', 0x07, 0});
    Canvas canvas(buffer_);
    // Wrapped at blanks, so that even a very narrow terminal shows the whole message.
    int y = 0;
    for (const TextLine& line : layoutText(tooSmallText, buffer_.width()))
        if (y < buffer_.height()) canvas.text(line.x, y++, line.text, 0x07, buffer_.width());
}

void Program::suspend()
{
    terminal_->suspend();
}

void Program::resume()
{
    terminal_->resume();
    dirty_ = true;
    refresh();
}

void Program::deferDelete(std::unique_ptr<View> view)
{
    graveyard_.push_back(std::move(view));
}

HelpCtx Program::getHelpCtx() const
{
    return Group::getHelpCtx();
}

void Program::checkResize()
{
    const Point s = terminal_->size();
    if (s == buffer_.size()) return;
    buffer_.resize(s.x, s.y);
    layOut(s);
    dirty_ = true;
}

void Program::layOut(Point size)
{
    changeBounds(layoutArea(size));
}

std::optional<CursorState> Program::cursorState() const
{
    if (buffer_.width() < minimumSize.x || buffer_.height() < minimumSize.y) return std::nullopt;
    const View* v = this;
    while (const auto* g = dynamic_cast<const Group*>(v)) {
        if (g->current() == nullptr) break;
        v = g->current();
    }
    if (v == this || !v->getState(sfCursorVis) || !v->getState(sfFocused) || !v->exposed())
        return std::nullopt;
    if (!v->getExtent().contains(v->cursor())) return std::nullopt;
    const Point p = v->makeGlobal(v->cursor());
    if (!buffer_.inside(p.x, p.y)) return std::nullopt;
    return CursorState{p, v->getState(sfCursorIns)};
}

} // namespace tv
