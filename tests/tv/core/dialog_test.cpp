// How a modal dialog ends: Esc, the close icon, Enter through the default button, the
// ending commands, and the validity check over every field, hidden ones included.

#include <gtest/gtest.h>

#include "fakes.h"
#include "tv/desktop.h"
#include "tv/dialog.h"

namespace tv {
namespace {

using test::Button;
using test::Field;

struct DialogRun : ::testing::Test {
    ScriptedTerminal term;
    test::TestApp app{term};
    Dialog dialog{Rect(10, 3, 50, 15), "Values"};
    Field* first = dialog.insert(std::make_unique<Field>(Rect(2, 2, 20, 3), 10));
    Field* second = dialog.insert(std::make_unique<Field>(Rect(2, 4, 20, 5), 10));
    Button* ok = dialog.insert(std::make_unique<Button>(Rect(2, 8, 12, 10), cmOK, true));
    Button* no = dialog.insert(std::make_unique<Button>(Rect(14, 8, 24, 10), cmNo, false));
};

TEST_F(DialogRun, EscAndTheCloseIconEndWithCancelWithoutValidating)
{
    second->ok = false;
    term.pushKey(kbEsc);
    EXPECT_EQ(app.execView(dialog), cmCancel);
    // The close icon: columns 2 to 4 of the dialog's top line (the desktop starts on line 1).
    term.click({10 + 3, 1 + 3});
    EXPECT_EQ(app.execView(dialog), cmCancel);
    EXPECT_EQ(second->validCalls, 0);
    EXPECT_EQ(dialog.owner(), nullptr); // taken out of the desktop again
}

TEST_F(DialogRun, EnterPressesTheDefaultButtonWhereverTheFocusIs)
{
    term.pushKey(kbTab);
    term.pushKey(kbEnter);
    EXPECT_EQ(app.execView(dialog), cmOK);
    EXPECT_EQ(first->validCalls, 1);
    EXPECT_EQ(second->validCalls, 1);
}

TEST_F(DialogRun, OtherEndingCommandsAndButtons)
{
    for (Command c : {cmOK, cmYes, cmNo}) {
        term.pushCommand(c);
        EXPECT_EQ(app.execView(dialog), c);
    }
    term.click({10 + 14 + 1, 1 + 3 + 8}); // on No
    EXPECT_EQ(app.execView(dialog), cmNo);
}

TEST_F(DialogRun, AFailingFieldKeepsTheDialogOpenAndTakesTheFocusEvenWhenHidden)
{
    second->ok = false;
    second->hide();
    Field* seenCurrent = nullptr;
    term.pushKey(kbEnter);
    term.pushCheck([&] { seenCurrent = static_cast<Field*>(dialog.current()); });
    term.pushCheck([&] { second->ok = true; });
    term.pushKey(kbEnter);
    EXPECT_EQ(app.execView(dialog), cmOK);
    EXPECT_EQ(seenCurrent, second);
    EXPECT_EQ(second->validCalls, 2);
    EXPECT_EQ(first->validCalls, 2);
}

TEST_F(DialogRun, ExecuteDialogMovesTheRecordInAndOutUnlessCancelled)
{
    std::vector<std::uint8_t> rec(dialog.dataSize(), 0);
    putShortString(rec, 0, "one", 10);
    term.type("X");
    term.pushKey(kbEnter);
    EXPECT_EQ(app.executeDialog(dialog, rec), cmOK);
    EXPECT_EQ(getShortString(rec, 0, 10), "oneX");

    term.type("Y");
    term.pushKey(kbEsc);
    EXPECT_EQ(app.executeDialog(dialog, rec), cmCancel);
    EXPECT_EQ(getShortString(rec, 0, 10), "oneX");
}

TEST_F(DialogRun, TheDialogIsDrawnOnTheDesktopWhileItRuns)
{
    std::string top;
    term.pushCheck([&] { top = term.screen().rowUtf8(1 + 3); });
    term.pushKey(kbEsc);
    app.execView(dialog);
    EXPECT_NE(top.find("Values"), std::string::npos) << top;
    EXPECT_NE(top.find("[■]"), std::string::npos) << top;
}

} // namespace
} // namespace tv
