#include <gtest/gtest.h>

#include <array>

#include "tv/calculator_window.h"
#include "tv/desktop.h"
#include "tv/dialog.h"
#include "tv/memo.h"
#include "tv/program.h"
#include "tv/scripted_terminal.h"

namespace tv {
namespace {

// A program on a scripted 80 by 25 terminal.
struct Screen {
    ScriptedTerminal terminal;
    Program program{terminal};
    Screen() { program.initScreen(); }
    std::string row(int y) { return program.screenBuffer().text(0, y); }
    void redraw() { program.redraw(); }
};

TEST(MemoView, EditsAndHandsBackItsRecord)
{
    Screen s;
    Dialog dialog(Rect(0, 0, 50, 10), "Project");
    auto* memo = dialog.insert(std::make_unique<Memo>(Rect(2, 2, 12, 4)));
    ASSERT_EQ(dialog.dataSize(), 122u);
    std::array<std::uint8_t, 122> record{};
    s.terminal.type("Road");
    s.terminal.pushKey(kbEnter); // breaks the line instead of ending the dialog
    s.terminal.type("Km 2+300 to 4+100");
    s.terminal.pushCommand(cmOK);
    EXPECT_EQ(s.program.executeDialog(dialog, record), cmOK);
    EXPECT_EQ(record[0], 23);
    EXPECT_EQ(std::string(record.begin() + 2, record.begin() + 25), "Road\r\nKm 2+300 to 4+100");
    // The second line is wider than the field: it scrolled to keep the cursor in sight.
    EXPECT_EQ(memo->delta(), (Point{8, 0}));
    memo->setData(record);
    EXPECT_EQ(memo->delta(), (Point{0, 0}));
}

TEST(CalculatorView, KeysAndClicksWorkTheEngineAndTheQueryIsAnswered)
{
    Screen s;
    auto* calc = static_cast<CalculatorWindow*>(
        s.program.insertWindow(std::make_unique<CalculatorWindow>(Point{10, 2})));
    ASSERT_NE(calc, nullptr);
    EXPECT_EQ(message(s.program.desktop(), evBroadcast, cmCalculatorQuery), calc);

    Event key = Event::key('1');
    calc->handleEvent(key);
    key = Event::key('+');
    calc->handleEvent(key);
    // A click on the pad's "2" key, then Enter for '='.
    const Rect two = CalculatorWindow::padKeyBounds(13);
    const Point where = calc->makeGlobal(two.a);
    Event click = Event::mouseEvent(evMouseDown, where);
    s.program.desktop()->handleEvent(click);
    key = Event::key(kbEnter);
    calc->handleEvent(key);
    EXPECT_EQ(calc->engine().display(), "3");

    s.redraw();
    // Display row: the window's row 2, the number right-aligned in 27 cells.
    const Point display = calc->makeGlobal({2, 2});
    EXPECT_EQ(s.program.screenBuffer().text(display.x, display.y, CalculatorWindow::displayWidth),
              std::string(25, ' ') + "3 ");
    const Point pad = calc->makeGlobal(CalculatorWindow::padKeyBounds(4).a);
    EXPECT_EQ(s.program.screenBuffer().text(pad.x, pad.y, 27),
              "  7  \xDC   8  \xDC   9  \xDC   /  \xDC");
}

} // namespace
} // namespace tv
