#pragma once
// The program: the desktop between the menu bar and the status line, the event loop, modal
// execution, the palette and the screen. It runs on any Terminal: the ncurses backend on a
// real terminal, ScriptedTerminal in tests.
//
// The loop: getEvent (a pending event, else the terminal; idle when nothing came; keys and
// clicks on the status line are offered to the status line first), then handleEvent. Before
// waiting for input the whole view tree is drawn into the cell buffer when anything may have
// changed, and the terminal is flushed; the terminal sends only the cells that changed.

#include <memory>
#include <vector>

#include "tv/cell_buffer.h"
#include "tv/group.h"
#include "tv/terminal.h"

namespace tv {

class Desktop;
class MenuBar;
class StatusLine;

class Program : public Group {
public:
    explicit Program(Terminal& terminal);
    ~Program() override;

    // The program being run (the last one built and not yet destroyed), or null.
    static Program* current();

    // Builds the status line, menu bar and desktop through the virtual init functions. A
    // derived class calls it from its own constructor (so that its overrides are used);
    // run() calls it when nobody did.
    void initScreen();
    virtual std::unique_ptr<StatusLine> initStatusLine(const Rect& r);
    virtual std::unique_ptr<MenuBar> initMenuBar(const Rect& r);
    virtual std::unique_ptr<Desktop> initDesktop(const Rect& r);

    Desktop* desktop() const { return desktop_; }
    MenuBar* menuBar() const { return menuBar_; }
    StatusLine* statusLine() const { return statusLine_; }
    Terminal& terminal() const { return *terminal_; }

    // Runs the event loop until cmQuit ends it; returns the ending command.
    Command run();
    Command execute() override;
    void getEvent(Event& event) override;
    void putEvent(const Event& event) override;
    void handleEvent(Event& event) override;
    // Called whenever no event is waiting; the default updates the status line.
    virtual void idle();
    // For long operations that run outside the event loop: brings the screen up to date,
    // then takes one event that is already waiting (a put event, else what the terminal has),
    // without waiting and without idle or the status line. False when none is waiting.
    bool takePendingEvent(Event& event);
    // The same without bringing the screen up to date first: for emptying the queue at the
    // end of an operation, so that the screen after it shows only once the queue is empty.
    bool takePendingEventUndrawn(Event& event);

    // Runs a view modally on the desktop (a dialog) and returns the ending command.
    Command execView(View& view);
    // Runs a dialog with a data record: setData before, getData after unless it ended with
    // cmCancel. Returns the ending command.
    Command executeDialog(View& dialog, DataOut data);
    // Puts a non-modal window on the desktop and selects it.
    View* insertWindow(std::unique_ptr<View> window);

    // --- screen ---
    Palette getPalette() const override;
    ScreenMode screenMode() const { return mode_; }
    void setScreenMode(ScreenMode mode);
    const CellBuffer& screenBuffer() const { return buffer_; }
    // Marks the screen as needing a redraw before the next flush.
    void invalidate() { dirty_ = true; }
    // Draws the views into the buffer when needed and flushes the terminal.
    void refresh();
    // Draws every view into the buffer now (no flush).
    void redraw();
    // Leaves the screen for a shell, and takes it back (redrawing everything).
    void suspend();
    void resume();
    // The screen is too small to show the program: this message shows instead, on one line
    // where the width allows, else wrapped, and keys and clicks are dropped until it is large
    // enough again.
    static constexpr Point minimumSize{80, 25};
    static constexpr const char* tooSmallText =
        "The terminal must be at least 80 by 25 characters.";

    // Deletes a view after the current event (Group::destroy uses it).
    void deferDelete(std::unique_ptr<View> view);
    HelpCtx getHelpCtx() const override;

private:
    void checkResize();
    void dropUnseenInput(Event& event) const;
    void layOut(Point size);
    std::optional<CursorState> cursorState() const;
    void drawTooSmall();

    Terminal* terminal_;
    CellBuffer buffer_;
    ScreenMode mode_;
    Desktop* desktop_ = nullptr;
    MenuBar* menuBar_ = nullptr;
    StatusLine* statusLine_ = nullptr;
    std::vector<Event> pending_;
    std::vector<std::unique_ptr<View>> graveyard_;
    bool dirty_ = true;
    bool initialised_ = false;
    Program* previous_ = nullptr;
};

} // namespace tv
