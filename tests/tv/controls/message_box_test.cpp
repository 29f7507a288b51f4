// Message boxes on the screen, and the static texts they are made of.

#include "common/program_fixture.h"
#include "tv/message_box.h"
#include "tv/param_text.h"

namespace tv {
namespace {

using MessageBoxTest = ProgramTest;

TEST_F(MessageBoxTest, DefaultBoxIsCentredWithItsTitleTextAndButtons)
{
    term.pushKey(kbEsc);
    EXPECT_EQ(messageBox("Current file has been modified. Save?", mfConfirmation | mfYesNoCancel),
              cmCancel);
    const auto* screen = term.snapshotWith("Current file has been modified.");
    ASSERT_NE(screen, nullptr);
    // 40 by 9 on the 80 by 23 desktop, which starts on screen row 1: columns 20 to 59, rows 8
    // to 16; the text from column 23 of row 10, the buttons on row 14.
    const auto& rows = *screen;
    EXPECT_EQ(rows[8].substr(20, 1), "\xc9");
    EXPECT_EQ(rows[8].substr(59, 1), "\xbb");
    EXPECT_EQ(rows[8].substr(35, 9), " Confirm ");
    EXPECT_EQ(rows[10].substr(23, 35), "Current file has been modified.    ");
    EXPECT_EQ(rows[11].substr(23, 5), "Save?");
    // Buttons 10 wide (a face of 9 and its shadow) at 23, 35 and 47.
    EXPECT_EQ(rows[14].substr(23, 34), "   Yes   \xdc     No    \xdc   Cancel  \xdc");
}

TEST_F(MessageBoxTest, AnswersByKeyAndEnterGivesTheFirstButton)
{
    struct Case {
        KeyCode key;
        Command answer;
    };
    for (auto c : {Case{kbEnter, cmYes}, Case{'n', cmNo}, Case{kbAltN, cmNo}, Case{'y', cmYes},
                   Case{kbEsc, cmCancel}}) {
        term.pushKey(c.key);
        EXPECT_EQ(messageBox("Save?", mfWarning | mfYesNoCancel), c.answer) << std::hex << c.key;
    }
    term.pushKey(kbEnter);
    EXPECT_EQ(messageBox("Done.", mfInformation | mfOKButton), cmOK);
    // A question whose Yes loses something answers No to Enter; Yes is still a key away.
    term.pushKey(kbEnter);
    EXPECT_EQ(messageBox("Delete?", mfConfirmation | mfYesButton | mfNoButton | mfNoDefault), cmNo);
    term.pushKey('y');
    EXPECT_EQ(messageBox("Delete?", mfConfirmation | mfYesButton | mfNoButton | mfNoDefault),
              cmYes);
}

TEST_F(MessageBoxTest, GivenRectangleAndCentredLine)
{
    term.pushKey(kbEnter);
    messageBox(Rect(5, 3, 65, 12), "\r\x03The entered value must be 5.0.", mfError | mfOKButton);
    const auto* screen = term.snapshotWith("The entered value must be 5.0.");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ((*screen)[4].substr(5, 1), "\xc9");
    EXPECT_EQ((*screen)[4].substr(64, 1), "\xbb");
    // A text area 55 wide from column 8: the 30 characters start 12 columns in.
    EXPECT_EQ((*screen)[7].substr(8, 13), "            T");
}

TEST(StaticText, BreaksCentresAndClipsToItsRows)
{
    StaticText text(Rect(0, 0, 12, 2), "\x03Gradewise\rVersion 1.20\rlost");
    EXPECT_EQ(drawnRows(text), (std::vector<std::string>{" Gradewise  ", "Version 1.20"}));

    ParamText status(Rect(0, 0, 20, 1), "\x03%s");
    status.setParam("Printing");
    EXPECT_EQ(drawnRows(status)[0], "      Printing      ");
    ParamText percent(Rect(0, 0, 20, 1), "%s: 100%% %s");
    percent.setParam("Done");
    EXPECT_EQ(percent.text(), "Done: 100% %s");
}

} // namespace
} // namespace tv
