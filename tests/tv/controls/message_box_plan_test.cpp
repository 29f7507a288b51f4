#include "tv/message_box_plan.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

TEST(MessageBoxPlan, KindGivesTheTitle)
{
    struct Case {
        unsigned kind;
        const char* title;
    };
    for (auto c : {Case{mfWarning, "Warning"}, Case{mfError, "Error"},
                   Case{mfInformation, "Information"}, Case{mfConfirmation, "Confirm"}}) {
        EXPECT_EQ(planMessageBox("x", c.kind | mfOKButton).title, c.title);
    }
}

TEST(MessageBoxPlan, DefaultBoxShowsTheIntervalMessage)
{
    const auto plan = planMessageBox("The entered value must be \r> -1000000.0\rand < 10000000.0.",
                                     mfError | mfOKButton);
    EXPECT_EQ(plan.width, 40);
    EXPECT_EQ(plan.height, 9);
    EXPECT_EQ(plan.textWidth(), 35);
    EXPECT_EQ(plan.lines, (std::vector<TextLine>{{0, "The entered value must be "},
                                                 {0, "> -1000000.0"},
                                                 {0, "and < 10000000.0."}}));
    ASSERT_EQ(plan.buttons.size(), 1u);
    EXPECT_EQ(plan.buttons[0].title, "O~K~");
    EXPECT_EQ(plan.buttons[0].command, 10);
    EXPECT_EQ(plan.buttons[0].x, 15);
    EXPECT_EQ(plan.buttonRow(), 6);
}

TEST(MessageBoxPlan, ButtonsInTheirFixedOrderCentred)
{
    const auto plan = planMessageBox("Current file has been modified. Save?",
                                     mfConfirmation | mfCancelButton | mfNoButton | mfYesButton);
    ASSERT_EQ(plan.buttons.size(), 3u);
    EXPECT_EQ(plan.buttons[0].command, 12);
    EXPECT_EQ(plan.buttons[1].command, 13);
    EXPECT_EQ(plan.buttons[2].command, 11);
    EXPECT_EQ(plan.buttons[0].x, 3); // 3 * 10 + 2 * 2 = 34 cells in 40
    EXPECT_EQ(plan.buttons[2].x, 27);
}

TEST(MessageBoxPlan, GivenSizeIsKeptAndALongTextGrowsTheDefaultBox)
{
    const auto given = planMessageBox("a\rb\rc\rd\re\rf", mfOKButton, std::pair{60, 8});
    EXPECT_EQ(given.width, 60);
    EXPECT_EQ(given.height, 8);
    EXPECT_EQ(given.textWidth(), 55);

    const auto grown = planMessageBox("a\rb\rc\rd\re\rf", mfOKButton);
    EXPECT_EQ(grown.height, 11);
    EXPECT_EQ(grown.textRows(), 6);
    EXPECT_EQ(planMessageBox(std::string(40, '\r'), mfOKButton, std::nullopt, 25).height, 25);
}

} // namespace
} // namespace tv
