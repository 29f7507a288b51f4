/*
 * Runs the import and export commands against real files in a temporary directory, with the user's
 * answers scripted. A test builds an Application and queues the file name and box answers before
 * it calls a command, since the dialogs take them while the command runs. Afterwards it compares
 * the recorded dialog requests and boxes, the log of callbacks and the bytes on disk.
 */
#include <gtest/gtest.h>

#include "exchange/exchange_commands.h"
#include "fixtures.h"
#include "shell/defaults_file.h"
#include "support/recording_interaction.h"
#include "temp_dir.h"

namespace gw {
namespace {

using namespace testing;

// The application's side of the commands: its document, file name, range and defaults, a
// scripted range dialog and a recorded New.
struct Application {
    AlignmentDocument document = threePiProject();
    std::string fileName = "/projects/ridge.pgd";
    ExportRange range;
    DxfDefaults dxfDefaults;
    RecordingInteraction ui;
    // An empty optional plays a cancelled range dialog; otherwise the value is copied into the
    // command's range.
    std::optional<ExportRange> rangeAnswer = ExportRange{0.0, 3000.0};
    std::vector<std::string> events;

    // Declared last because members are initialised in order and this one is built from those
    // above. The callbacks hold this, so a copied Application would still act on the original.
    ExchangeCommands commands{document, fileName, range, dxfDefaults, ui,
                              [this](ExportRange& r) {
                                  // Logged before the answer is looked at, so a cancelled dialog
                                  // leaves its entry too.
                                  events.push_back("range dialog");
                                  if (!rangeAnswer) return false;
                                  r = *rangeAnswer;
                                  return true;
                              },
                              [this] {
                                  events.push_back("new file");
                                  document.initNew({});
                              }};
};

TEST(ExchangeCommands, ExportAsksRangeThenNameThenWrites)
{
    TempDir dir;
    Application app;
    const std::string path = dir.file("ridge.inr");
    app.ui.chooseFileAnswer(path);
    app.commands.exportFile(ExportKind::inroads);
    EXPECT_EQ(app.events, (std::vector<std::string>{"range dialog"}));
    // The dialog's answer lands in the application's own range, not in a copy kept by the command.
    EXPECT_EQ(app.range, (ExportRange{0.0, 3000.0}));
    ASSERT_EQ(app.ui.fileRequests.size(), 1u);
    const FileDialogRequest& request = app.ui.fileRequests[0];
    EXPECT_EQ(request.title, "Export Inroads File");
    EXPECT_EQ(request.wildcard, "*.inr");
    EXPECT_EQ(request.inputLabel, "~N~ame");
    // The suggestion is the project's path with its extension replaced in upper case, ridge.pgd
    // giving ridge.INR, while the wildcard stays in lower case.
    EXPECT_EQ(request.initialName, "/projects/ridge.INR");
    EXPECT_FALSE(request.openButton);
    EXPECT_FALSE(request.helpButton);
    EXPECT_EQ(request.historyId, 100);
    EXPECT_EQ(request.helpContext, 60);
    EXPECT_EQ(app.ui.boxTexts(), (std::vector<std::string>{"File written to\r" + path}));
    EXPECT_NE(readBytes(path).find("LIN       3000.0000"), std::string::npos);
}

TEST(ExchangeCommands, ExportEndsOnCancelAndAsksBeforeReplacing)
{
    TempDir dir;
    const std::string path = dir.file("ridge.gen");
    writeBytes(path, "old");

    Application cancelled;
    // With the range dialog cancelled, the empty log below shows that no file dialog follows.
    cancelled.rangeAnswer.reset();
    cancelled.commands.exportFile(ExportKind::generic);
    EXPECT_TRUE(cancelled.ui.log().empty());

    // No file answer is scripted here, which counts as Cancel: the file dialog is the last thing
    // logged.
    Application noName;
    noName.commands.exportFile(ExportKind::generic);
    EXPECT_EQ(noName.ui.log(), (std::vector<std::string>{"file: Export Generic File"}));

    Application no;
    no.ui.chooseFileAnswer(path);
    no.ui.answer(cmd::no);
    no.commands.exportFile(ExportKind::generic);
    EXPECT_EQ(no.ui.log(), (std::vector<std::string>{"file: Export Generic File", "beep question",
                                                     "box warning: File already exists! "
                                                     "Continue?"}));
    EXPECT_EQ(readBytes(path), "old");

    // Yes replaces the file; the range has no effect on a generic file.
    Application yes;
    yes.rangeAnswer = ExportRange{1200.0, 1300.0};
    yes.ui.chooseFileAnswer(path);
    yes.ui.answer(cmd::yes);
    yes.commands.exportFile(ExportKind::generic);
    // The last box is compared because the question about replacing came first.
    EXPECT_EQ(yes.ui.boxTexts().back(), "File written to\r" + path);
    EXPECT_EQ(crLfLines(readBytes(path)).size(), 18u);

    // Without PIs nothing is written or said, even after Yes.
    const std::string before = readBytes(path);
    Application empty;
    empty.document.initNew({});
    empty.ui.chooseFileAnswer(path);
    // The question comes even though there is nothing to export, so an answer has to be scripted.
    // The path still holds the generic export made above.
    empty.ui.answer(cmd::yes);
    empty.commands.exportFile(ExportKind::dxf);
    EXPECT_EQ(empty.ui.boxTexts(),
              (std::vector<std::string>{"File already exists! Continue?"}));
    EXPECT_EQ(readBytes(path), before);
}

TEST(ExchangeCommands, ExportDxfUsesRangeAndDefaults)
{
    TempDir dir;
    Application app;
    // Set after the commands were constructed, so the test also shows that the defaults are read
    // at export time.
    app.dxfDefaults.profileLayer = 77;
    app.ui.chooseFileAnswer(dir.file("ridge.dxf"));
    app.commands.exportFile(ExportKind::dxf);
    EXPECT_EQ(app.ui.fileRequests[0].title, "Export DXF File");
    EXPECT_EQ(app.ui.fileRequests[0].initialName, "/projects/ridge.DXF");
    const std::string bytes = readBytes(dir.file("ridge.dxf"));
    // Group code 8 carries an entity's layer in DXF; the code stands on its own line, padded to
    // three columns, with the value on the next.
    EXPECT_NE(bytes.find("  8\r\n77\r\n"), std::string::npos);
    // Unlike the Inroads and generic exports, a DXF export ends without a "File written to" box.
    EXPECT_TRUE(app.ui.boxTexts().empty());
}

TEST(ExchangeCommands, ImportAsksNameThenStartsNewProject)
{
    TempDir dir;
    const std::string path = dir.file("in.gen");
    // The first and last lines hold the end grades, 1.5 and -2, and the line between them is the
    // single PI.
    writeBytes(path, "1.5\r\n100 10 0\r\n-2\r\n");

    Application app;
    app.ui.chooseFileAnswer(path);
    app.commands.importFile(ImportKind::generic);
    EXPECT_EQ(app.events, (std::vector<std::string>{"new file"}));
    const FileDialogRequest& request = app.ui.fileRequests.at(0);
    EXPECT_EQ(request.title, "Import Generic file");
    EXPECT_EQ(request.wildcard, "*.*");
    EXPECT_EQ(request.initialName, "*.*");
    EXPECT_TRUE(request.helpButton);
    EXPECT_FALSE(request.openButton);
    EXPECT_EQ(request.historyId, 101);
    EXPECT_EQ(request.helpContext, 37);
    // The project started with three PIs; a count of one shows that New emptied it before the file
    // was read in.
    ASSERT_EQ(app.document.piCount(), 1);
    EXPECT_EQ(app.document.endGrades(), (EndGrades{1.5, -2.0}));

    // Cancel in the file dialog ends the command before New.
    Application cancelled;
    cancelled.commands.importFile(ImportKind::inroads);
    EXPECT_TRUE(cancelled.events.empty());
    EXPECT_EQ(cancelled.ui.fileRequests.at(0).title, "Import Inroads file");
    EXPECT_EQ(cancelled.document.piCount(), 3);
}

}  // namespace
}  // namespace gw
