// Radio buttons and check boxes as views: what they draw, and the keys and clicks that change
// their value.

#include "common/program_fixture.h"
#include "tv/check_boxes.h"
#include "tv/radio_buttons.h"

namespace tv {
namespace {

const std::vector<std::string> speeds = {"20", "25", "30", "35", "40", "45",
                                         "50", "55", "60", "65", "70", "NA"};

TEST(RadioButtons, TwelveSpeedsDrawInFourColumnsOfThree)
{
    // The box is three rows high, so the items run down four columns, each eight cells wide.
    RadioButtons r(Rect(3, 9, 35, 12), speeds);
    // The value travels as two bytes, low byte first: 11 is "NA", in column 3, row 2. Its column
    // starts at 24 and the mark sits two cells in, hence the cursor at 26.
    r.setData(std::vector<std::uint8_t>{11, 0});
    EXPECT_EQ(drawnRows(r), (std::vector<std::string>{" ( ) 20  ( ) 35  ( ) 50  ( ) 65 ",
                                                      " ( ) 25  ( ) 40  ( ) 55  ( ) 70 ",
                                                      " ( ) 30  ( ) 45  ( ) 60  (\x07) NA "}));
    EXPECT_EQ(r.cursor(), (Point{26, 2})); // the cursor starts on the chosen item
}

TEST(RadioButtons, ArrowsChooseAndWrap)
{
    RadioButtons r(Rect(0, 0, 32, 3), speeds);
    r.setState(sfFocused, true);
    struct Step {
        KeyCode key;
        std::uint16_t value;
    };
    // Each step starts from the value the last one left. Right from 10 (last column, row 1) wraps
    // to the first column one row down, item 2; Left from 1 wraps to the last column one row up,
    // item 9.
    for (auto s : {Step{kbDown, 1}, Step{kbRight, 4}, Step{kbRight, 7}, Step{kbRight, 10},
                   Step{kbRight, 2}, Step{kbUp, 1}, Step{kbLeft, 9}, Step{kbDown, 10},
                   Step{kbDown, 11}, Step{kbDown, 0}, Step{kbUp, 11}}) {
        sendKey(r, s.key);
        EXPECT_EQ(r.value(), s.value) << "key " << std::hex << s.key;
    }
}

class ClusterInDialog : public ProgramTest {
protected:
    ClusterInDialog()
    {
        // The dialog takes the control over; the raw pointer returned is kept only to look at it.
        destination = dialog.insert(std::make_unique<RadioButtons>(
            Rect(9, 3, 19, 7), std::vector<std::string>{"Lpt~1~", "Lpt~2~", "Lpt~3~", "~F~ile"}));
        report = dialog.insert(std::make_unique<CheckBoxes>(
            Rect(2, 9, 42, 12),
            std::vector<std::string>{"PC, PI and PT", "Max. and Min.", "Listed Range",
                                     "Indiv. Points", "Curve Data", "Force Even Sta."}));
        // The check boxes start as the current control, so the hot letter test has to cross over
        // to the radio buttons.
        dialog.setCurrent(report);
    }
    TestDialog dialog{Rect(5, 2, 55, 17), "Clusters"};
    RadioButtons* destination;
    CheckBoxes* report;
};

TEST_F(ClusterInDialog, ClicksAndHotLetters)
{
    term.click(at(*destination, 7, 2)); // "Lpt3"
    term.click(at(*report, 20, 1));     // "Curve Data": second column, second row, bit 4
    term.click(at(*report, 2, 0));      // bit 0
    term.pushKey(kbAltF);               // "File", from another control
    // It works without Alt because Alt-F moved the focus here. The value goes from 2 by the click
    // to 3 by Alt-F and ends at 1.
    term.pushKey('2');                  // the plain hot letter of the focused cluster
    term.pushKey(kbEsc);
    EXPECT_EQ(run(dialog), cmCancel);
    EXPECT_EQ(destination->value(), 1);
    EXPECT_EQ(report->value(), (1u << 4) | 1u);
    EXPECT_EQ(dialog.current(), destination);
}

TEST_F(ClusterInDialog, CheckBoxesToggleWithSpaceAndDrawTheirMarks)
{
    // Inserted by hand instead of run modally, so the keys can be sent directly; the fixture owns
    // the dialog, so it is taken out again at the end.
    program.desktop()->insertView(dialog);
    dialog.select();
    sendKey(dialog, kbSpace);
    // Right goes from item 0 to 3 and Down to 4. Three spaces there switch it on, off and on
    // again.
    sendKey(dialog, kbRight);
    sendKey(dialog, kbDown);
    sendKey(dialog, kbSpace); // "Curve Data"
    sendKey(dialog, kbSpace);
    sendKey(dialog, kbSpace);
    EXPECT_EQ(report->value(), (1u << 4) | 1u);
    const auto rows = drawnRows(*report);
    // The first column is 19 cells wide: 13 for its longest label and 6 for the mark and blanks.
    EXPECT_EQ(rows[0].substr(0, 19), " [X] PC, PI and PT ");
    EXPECT_EQ(rows[1].substr(19), " [X] Curve Data      ");
    program.desktop()->remove(dialog);
}

} // namespace
} // namespace tv
