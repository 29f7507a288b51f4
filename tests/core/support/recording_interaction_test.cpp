#include <gtest/gtest.h>

#include "core/support/recording_interaction.h"

namespace gw {
namespace {

TEST(RecordingInteraction, RecordsEventsInOrderAndReplaysAnswers)
{
    RecordingInteraction ui;
    ui.answer(cmd::no);
    ui.warningBeep();
    EXPECT_EQ(ui.messageBox("Save?", MessageKind::confirmation, button::yesNoCancel), cmd::no);
    // No scripted answer left: the first button wins.
    EXPECT_EQ(ui.messageBox("Done", MessageKind::information, button::ok), cmd::ok);
    ui.showStatusWindow(true);
    // Showing a window already shown, or closing one already closed, adds nothing to the log: two
    // calls of each leave one line.
    ui.showStatusWindow(true);
    ui.setStatusText("Saved");
    ui.closeStatusWindow();
    ui.closeStatusWindow();
    EXPECT_EQ(ui.log(), (std::vector<std::string>{"beep warning", "box confirmation: Save?",
                                                  "box information: Done", "status show",
                                                  "status: Saved", "status close"}));
    EXPECT_EQ(ui.boxTexts(), (std::vector<std::string>{"Save?", "Done"}));
}

TEST(RecordingInteraction, FileDialogAnswersAndCancel)
{
    RecordingInteraction ui;
    ui.chooseFileAnswer("/tmp/a.pgd");
    FileDialogRequest open, saveAs;
    open.title = "Open a file";
    saveAs.title = "Save File As";
    EXPECT_EQ(ui.chooseFile(open), std::optional<std::string>("/tmp/a.pgd"));
    // With no answer left the dialog counts as cancelled, yet its request is still recorded.
    EXPECT_EQ(ui.chooseFile(saveAs), std::nullopt);
    // This must stop the test on failure, because the next line indexes the second request.
    ASSERT_EQ(ui.fileRequests.size(), 2u);
    EXPECT_EQ(ui.fileRequests[1].title, "Save File As");
}

} // namespace
} // namespace gw
