// The menu bar and the status line, described as data and driven by scripted keys and clicks.

#include <gtest/gtest.h>

#include "fakes.h"
#include "tv/command_set.h"
#include "tv/desktop.h"
#include "tv/dialog.h"
#include "tv/menu_box.h"
#include "tv/window.h"

namespace tv {
namespace {

using test::cmTestA;
using test::cmTestB;
using test::cmTestC;
using test::cmTestD;

struct MenuRun : ::testing::Test {
    ScriptedTerminal term;
    test::TestApp app{term};

    // Runs the script, then quits; returns the commands that reached the application.
    std::vector<Command> run()
    {
        term.pushCommand(cmQuit);
        app.run();
        return app.commands;
    }
    std::string row(int y) const { return term.screen().rowUtf8(y); }
};

TEST_F(MenuRun, TheBarShowsTitlesWithHotLetters)
{
    run();
    EXPECT_EQ(row(0).substr(0, 13), " File  Edit  ");
    EXPECT_EQ(term.screen().attrAt(1, 0), 0x74); // F in red
    EXPECT_EQ(term.screen().attrAt(2, 0), 0x70);
    EXPECT_EQ(term.screen().attrAt(7, 0), 0x74); // E of Edit
}

TEST_F(MenuRun, AltHotLetterDropsTheMenuAndEnterChooses)
{
    std::string line1, line2, line4;
    term.pushKey(kbAltF);
    term.pushCheck([&] {
        line1 = row(1);
        line2 = row(2);
        line4 = row(4);
    });
    term.pushKey(kbDown);
    term.pushKey(kbEnter);
    EXPECT_EQ(run(), std::vector<Command>{cmTestB});
    EXPECT_EQ(line1.rfind("┌───────────────┐░", 0), 0u) << line1;
    EXPECT_EQ(line2.rfind("│ Open...    F3 │░", 0), 0u) << line2;
    EXPECT_EQ(line4.rfind("├───────────────┤", 0), 0u) << line4;
}

TEST_F(MenuRun, F10LeftRightHotLettersAndSubmenus)
{
    term.pushKey(kbF10);   // highlights File
    term.pushKey(kbRight); // Edit
    term.pushKey(kbDown);  // drops Edit
    term.pushKey(kbEnter); // Alignment
    term.pushKey(kbAltF);
    term.type("e"); // Export: its submenu opens
    term.type("i"); // Inroads
    term.pushKey(kbAltF);
    term.type("x"); // Exit
    EXPECT_EQ(run(), (std::vector<Command>{cmTestC, cmTestD}));
}

TEST_F(MenuRun, EscClosesOneLevelAtATime)
{
    std::size_t boxesAfterFirstEsc = 9;
    bool openAfterFirstEsc = false;
    term.pushKey(kbAltF);
    term.pushKey(kbEsc);
    term.pushCheck([&] {
        boxesAfterFirstEsc = app.menuBar()->boxes().size();
        openAfterFirstEsc = app.menuBar()->isOpen();
    });
    term.pushKey(kbEsc);
    term.pushKey(kbF4); // a shortcut with the menu closed again
    EXPECT_EQ(run(), std::vector<Command>{cmTestC});
    EXPECT_EQ(boxesAfterFirstEsc, 0u);
    EXPECT_TRUE(openAfterFirstEsc);
    EXPECT_FALSE(app.menuBar()->isOpen());
}

// A view on the top line over the right end of the menu bar, like a clock.
class Corner : public View {
public:
    Corner() : View(Rect(72, 0, 80, 1)) {}
    void draw(Canvas& c) override { c.text(0, 0, "12:00:00", 0x70); }
};

TEST_F(MenuRun, ViewsInsertedOverTheBarStayInFrontAfterTheMenuWasUsed)
{
    app.insert(std::make_unique<Corner>());
    term.pushKey(kbAltF);
    term.pushKey(kbEsc);
    term.pushKey(kbEsc);
    run();
    EXPECT_EQ(term.screen().text(72, 0), "12:00:00");
}

TEST_F(MenuRun, ShortcutKeysWorkWithTheMenuClosedAndOpen)
{
    term.pushKey(kbF3);
    term.pushKey(kbAltE);
    term.pushKey(kbF3);
    EXPECT_EQ(run(), (std::vector<Command>{cmTestA, cmTestA}));
}

TEST_F(MenuRun, ADisabledCommandIsDimmedAndNeitherItsItemNorItsShortcutGivesIt)
{
    setCommandEnabled(cmTestA, false);
    std::uint8_t openAttr = 0, newAttr = 0;
    term.pushKey(kbF3);
    term.pushKey(kbAltF);
    term.pushCheck([&] {
        openAttr = term.screen().attrAt(3, 2);
        newAttr = term.screen().attrAt(3, 3);
    });
    term.pushKey(kbEnter); // Open is highlighted, but does nothing
    term.pushKey('o');
    term.pushKey(kbF3);
    term.pushKey(kbEsc);
    const std::vector<Command> given = run();
    setCommandEnabled(cmTestA, true);
    EXPECT_TRUE(given.empty());
    EXPECT_NE(openAttr, newAttr);
    EXPECT_TRUE(commandEnabled(cmTestA));
}

// A non-modal window of its own help context has a status line without Alt-X or F4, and its
// Alt+letter keys that name no menu title are still the menu items' shortcuts.
TEST_F(MenuRun, MenuShortcutsWorkWhateverWindowIsSelected)
{
    auto window = std::make_unique<Window>(Rect(5, 3, 40, 15), "W");
    window->helpCtx = 52;
    app.desktop()->insert(std::move(window));
    bool stillRunning = false;
    term.pushKey(kbF4);
    term.pushKey(kbAltX);
    term.pushCheck([&] { stillRunning = true; });
    EXPECT_EQ(run(), std::vector<Command>{cmTestC});
    EXPECT_FALSE(stillRunning);
}

TEST_F(MenuRun, TheHighlightedItemGivesTheHelpContextAndTheStatusLine)
{
    HelpCtx inMenu = 0, onTitle = 0, closed = 99;
    std::string statusInMenu;
    term.pushKey(kbF10);
    term.pushCheck([&] { onTitle = app.getHelpCtx(); });
    term.pushKey(kbDown);
    term.pushKey(kbDown);
    term.pushCheck([&] {
        inMenu = app.getHelpCtx();
        statusInMenu = row(24);
    });
    term.pushKey(kbEsc);
    term.pushKey(kbEsc);
    term.pushCheck([&] { closed = app.getHelpCtx(); });
    run();
    EXPECT_EQ(onTitle, 9);
    EXPECT_EQ(inMenu, 11);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(statusInMenu.substr(0, 10), " F1 Help  ");
}

TEST_F(MenuRun, MouseOpensTheMenuAndChoosesAnItem)
{
    term.click({2, 0});   // File
    term.click({4, 3});   // New
    term.click({8, 0});   // Edit
    term.click({70, 20}); // outside: closes
    EXPECT_EQ(run(), std::vector<Command>{cmTestB});
}

TEST_F(MenuRun, StatusLineForTheContextKeysAndClicks)
{
    std::string noWindow, inDialog;
    term.pushCheck([&] { noWindow = row(24); });
    term.pushKey(kbF4);
    term.click({25, 24}); // on " F4 Edit Alignment "
    // The right button does nothing there.
    term.push(Event::mouseEvent(evMouseDown, {25, 24}, mbRightButton));
    term.push(Event::mouseEvent(evMouseUp, {25, 24}, 0));
    term.click({45, 24}); // on " F10 Menu ": opens the menu ...
    term.pushKey(kbEsc);  // ... which Esc closes
    EXPECT_EQ(run(), (std::vector<Command>{cmTestC, cmTestC}));
    EXPECT_EQ(noWindow.substr(0, 52), " Alt-X Exit  F1 Help  F4 Edit Alignment  F10 Menu   ");

    // Inside a dialog (any other context) only F1 Help: F4 and Alt-X do nothing there.
    app.commands.clear();
    Dialog dialog(Rect(10, 5, 40, 15), "D");
    dialog.helpCtx = 51;
    term.pushCheck([&] { inDialog = row(24); });
    term.pushKey(kbF4);
    term.pushKey(kbAltX);
    term.pushKey(kbEsc);
    EXPECT_EQ(app.execView(dialog), cmCancel);
    EXPECT_EQ(inDialog.substr(0, 12), " F1 Help    ");
    EXPECT_TRUE(app.commands.empty());
}

TEST(StatusLine, FirstMatchingRangeWinsAndEmptyItemsStillHaveTheirKeys)
{
    StatusLine line(Rect(0, 0, 80, 1), {{10, 20, {{"~A~ one", kbF2, 300}}},
                                        {15, 30, {{"~B~ two", kbF3, 301}}},
                                        {65000, 65000, {{"", kbF5, 302}}}});
    EXPECT_EQ(line.defFor(15)->items[0].command, 300);
    EXPECT_EQ(line.defFor(25)->items[0].command, 301);
    EXPECT_EQ(line.defFor(5), nullptr);
    line.update(65000);
    Event e = Event::key(kbF5);
    line.handleEvent(e);
    EXPECT_EQ(e.what, evCommand);
    EXPECT_EQ(e.message.command, 302);
    EXPECT_EQ(line.itemAt(1), nullptr); // nothing shown
    CellBuffer b(80, 1);
    Canvas c(b);
    line.draw(c);
    EXPECT_EQ(b.text(0, 0, 10), "          ");
}

} // namespace
} // namespace tv
