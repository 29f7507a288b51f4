// The program on a scripted terminal: cheap redraws, resizing, windows on the desktop,
// suspend and resume, screen modes.

#include <gtest/gtest.h>

#include "fakes.h"
#include "tv/desktop.h"
#include "tv/dialog.h"
#include "tv/frame.h"
#include "tv/window.h"

namespace tv {
namespace {

using test::Field;

constexpr Command cmTestPut = 250;

struct ProgramRun : ::testing::Test {
    // The windows still open when the test ends go with the program, after the test body:
    // their counter must outlive it.
    int alive = 0;
    ScriptedTerminal term;
    test::TestApp app{term};

    void run()
    {
        term.pushCommand(cmQuit);
        app.run();
    }
};

TEST_F(ProgramRun, RedrawingAfterAKeystrokeSendsOnlyWhatChanged)
{
    Dialog dialog(Rect(10, 5, 50, 15), "Type");
    auto* field = dialog.insert(std::make_unique<Field>(Rect(2, 2, 20, 3), 10));
    std::size_t first = 0, afterKey = 0, flushesBefore = 0, flushesIdle = 0;
    term.pushCheck([&] { first = term.lastChangedCells(); });
    term.type("a");
    term.pushCheck([&] {
        afterKey = term.lastChangedCells();
        flushesBefore = term.flushCount();
    });
    term.pushCheck([&] {}); // an idle turn with nothing changed
    term.pushCheck([&] { flushesIdle = term.flushCount(); });
    term.pushKey(kbEsc);
    app.execView(dialog);
    EXPECT_EQ(field->text, "a");
    EXPECT_EQ(first, 80u * 25u); // the first flush paints the whole screen
    EXPECT_EQ(afterKey, 1u);     // the typed character, nothing else
    EXPECT_EQ(flushesIdle, flushesBefore);
}

TEST_F(ProgramRun, AResizeLaysTheScreenOutAgainAndASmallTerminalGetsAMessage)
{
    std::string bottom, small, narrow;
    Point desk;
    term.resizeTo({100, 30});
    term.pushCheck([&] {
        bottom = term.screen().rowUtf8(29);
        desk = app.desktop()->size();
    });
    term.resizeTo({70, 20});
    term.pushCheck([&] { small = term.screen().text(0, 0); });
    // Unseen, keys and clicks do nothing: F10 would open the menu, Alt-X end the program.
    term.pushKey(kbF10);
    term.pushKey(kbAltX);
    term.click({1, 0});
    bool menuOpened = true;
    term.pushCheck([&] { menuOpened = app.menuBar()->isOpen(); });
    // Narrower than the message: it wraps, nothing of it is cut.
    term.resizeTo({40, 10});
    term.pushCheck(
        [&] { narrow = term.screen().text(0, 0, 40) + "|" + term.screen().text(0, 1, 40); });
    term.resizeTo({80, 25});
    run();
    EXPECT_FALSE(menuOpened);
    EXPECT_EQ(bottom.substr(0, 12), " Alt-X Exit ");
    EXPECT_EQ(desk, (Point{100, 28}));
    EXPECT_EQ(small.substr(0, std::string(Program::tooSmallText).size()), Program::tooSmallText);
    EXPECT_EQ(narrow,
              "The terminal must be at least 80 by 25  |characters.                             ");
    EXPECT_EQ(term.screen().size(), (Point{80, 25}));
    EXPECT_EQ(term.screen().text(0, 24, 12), " Alt-X Exit ");
    EXPECT_EQ(app.desktop()->size(), (Point{80, 23}));
}

class CountedWindow : public Window {
public:
    CountedWindow(const Rect& r, std::string t, int& alive) : Window(r, std::move(t)), alive_(alive)
    {
        ++alive_;
    }
    ~CountedWindow() override { --alive_; }

private:
    int& alive_;
};

TEST_F(ProgramRun, NonModalWindowsComeToTheFrontMoveAndClose)
{
    auto* back =
        app.insertWindow(std::make_unique<CountedWindow>(Rect(5, 2, 35, 12), "Back", alive));
    auto* front =
        app.insertWindow(std::make_unique<CountedWindow>(Rect(20, 5, 50, 15), "Front", alive));
    EXPECT_EQ(app.desktop()->current(), front);
    EXPECT_EQ(alive, 2);

    View* afterClick = nullptr;
    term.click(back->makeGlobal({2, 2})); // on a part of Back that Front does not cover
    term.pushCheck([&] { afterClick = app.desktop()->zOrder().front(); });
    // Drag Back by its top line five columns right and two lines down.
    const Point grab = back->makeGlobal({10, 0});
    term.push(Event::mouseEvent(evMouseDown, grab));
    term.push(Event::mouseEvent(evMouseMove, grab + Point{3, 1}));
    term.push(Event::mouseEvent(evMouseMove, grab + Point{5, 2}));
    term.push(Event::mouseEvent(evMouseUp, grab + Point{5, 2}, 0));
    Point moved;
    term.pushCheck([&] { moved = back->origin(); });
    // Close it with its close icon, now on screen line 1 + 4.
    term.click({10 + Frame::closeIconLeft + 1, 5});
    run();
    EXPECT_EQ(afterClick, back);
    EXPECT_EQ(moved, (Point{10, 4}));
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(app.desktop()->current(), front);
}

TEST_F(ProgramRun, SuspendAndResumeRepaintTheWholeScreen)
{
    app.refresh();
    app.suspend();
    EXPECT_TRUE(term.suspended());
    app.resume();
    EXPECT_FALSE(term.suspended());
    EXPECT_EQ(term.lastChangedCells(), 80u * 25u);
}

TEST_F(ProgramRun, PendingEventsCanBeTakenOutsideTheLoop)
{
    // What a long operation does between its steps: look at what is waiting, and wait for
    // nothing. The window it inserted shows before the first look.
    app.insertWindow(std::make_unique<CountedWindow>(Rect(10, 5, 60, 12), "Status", alive));
    app.putEvent(Event::command(cmTestPut));
    term.pushKey('a');
    term.pushKey(kbEsc);
    Event e;
    ASSERT_TRUE(app.takePendingEvent(e));
    EXPECT_EQ(e.message.command, cmTestPut);
    EXPECT_NE(term.screen().rowUtf8(6).find("Status"), std::string::npos);
    ASSERT_TRUE(app.takePendingEvent(e));
    EXPECT_EQ(e.keyDown.keyCode, 'a');
    ASSERT_TRUE(app.takePendingEvent(e));
    EXPECT_EQ(e.keyDown.keyCode, kbEsc);
    EXPECT_FALSE(app.takePendingEvent(e));
    EXPECT_EQ(e.what, evNothing);
}

TEST(ProgramModes, MonochromeTerminalsGetTheMonochromePalette)
{
    ScriptedTerminal mono({80, 25}, ScreenMode::monochrome);
    test::TestApp app(mono);
    EXPECT_EQ(app.screenMode(), ScreenMode::monochrome);
    app.refresh();
    EXPECT_EQ(mono.screen().attrAt(0, 0), 0x70);   // menu bar
    EXPECT_EQ(mono.screen().attrAt(1, 0), 0x7F);   // its hot letter
    EXPECT_EQ(mono.screen().attrAt(40, 10), 0x70); // desktop
    app.setScreenMode(ScreenMode::color);
    app.refresh();
    EXPECT_EQ(mono.screen().attrAt(40, 10), 0x71);
    EXPECT_EQ(mono.screen().text(40, 10, 1), "\xB0");
    EXPECT_EQ(Program::current(), &app);
}

} // namespace
} // namespace tv
