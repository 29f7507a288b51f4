#include <fstream>

#include "screen_fixture.h"
#include "tv/change_dir_dialog.h"
#include "tv/file_dialog.h"
#include "tv/history_lists.h"
#include "tv/input_line.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

struct FileDialogTest : TempDirTest {
    void SetUp() override
    {
        TempDirTest::SetUp();
        historyLists().clear();
        fs::create_directory(dir / "sub");
        std::ofstream(dir / "top.pgd") << "12345";
        std::ofstream(dir / "sub" / "ROAD.PGD") << "";
        std::ofstream(dir / "sub" / "rail.pgd") << "";
        std::ofstream(dir / "sub" / "notes.txt") << "";
        setup.wildcard = setup.initialName = "*.pgd";
        setup.title = "Open a file";
        setup.buttons = fdOpenButton | fdHelpButton;
        setup.historyId = 100;
    }
    FileDialogSetup setup;
};

std::vector<std::string> names(const FileDialog& d)
{
    std::vector<std::string> result;
    for (const auto& e : d.entries())
        result.push_back(e.directory ? e.name + "/" : e.name);
    return result;
}

TEST_F(FileDialogTest, TypedDirectoriesAndWildcardsAreListedAndANameIsChosen)
{
    FileDialog dialog(setup);
    EXPECT_EQ(names(dialog), (std::vector<std::string>{"top.pgd", "sub/", "../"}));
    EXPECT_EQ(dialog.nameField().text(), "*.pgd");
    term.type("sub");
    term.pushKey(kbEnter); // a directory: listed, the dialog stays
    term.type("*.TXT");
    term.pushKey(kbEnter); // a wildcard: listed with it
    term.type("road");     // no extension, no such file: the wildcard's is added
    term.pushKey(kbEnter);
    EXPECT_EQ(program.execView(dialog), cmOK);
    EXPECT_TRUE(term.showed("/sub/*.pgd"));
    EXPECT_TRUE(term.showed("notes.txt"));
    EXPECT_EQ(dialog.wildcard(), "*.TXT");
    EXPECT_EQ(dialog.fileName(), dir / "sub" / "road.pgd");
    EXPECT_EQ(historyLists().items(100),
              (std::vector<std::string>{(dir / "sub" / "road.pgd").string()}));
}

TEST_F(FileDialogTest, TheListWalksDirectoriesAndFindsNamesByTheirFirstLetters)
{
    FileDialog dialog(setup);
    term.pushKey(kbAltF); // to the list: its first entry shows in the name field
    term.pushKey(kbDown); // sub/
    term.pushKey(kbEnter);
    term.pushKey(kbCtrlPgDn); // ../ at the end of sub's list
    term.pushKey(kbEnter);    // back up
    term.pushKey(kbDown);
    term.pushKey(kbEnter); // into sub again
    term.type("ro");       // rail.pgd, then ROAD.PGD
    term.pushKey(kbEnter);
    EXPECT_EQ(program.execView(dialog), cmOK);
    EXPECT_TRUE(term.showed("top.pgd  5  ")); // the information line: name, size, date
    EXPECT_TRUE(term.showed("sub  <DIR>"));
    EXPECT_EQ(dialog.fileName(), dir / "sub" / "ROAD.PGD");
}

TEST_F(FileDialogTest, HistoryListFillsTheNameFieldAndCancelChoosesNothing)
{
    historyLists().add(100, "/elsewhere/old.pgd");
    historyLists().add(100, "/elsewhere/new.pgd");
    historyLists().add(7, "/other/list.pgd");
    FileDialog dialog(setup);
    term.pushKey(kbDown); // opens the history list of number 100, newest first
    term.pushKey(kbDown);
    term.pushKey(kbEnter);
    term.pushKey(kbEsc);
    EXPECT_EQ(program.execView(dialog), cmCancel);
    EXPECT_TRUE(term.showed("/elsewhere/new.pgd"));
    EXPECT_FALSE(term.showed("/other/list.pgd"));
    EXPECT_EQ(dialog.nameField().text(), "/elsewhere/old.pgd");

    term.pushKey(kbEsc);
    EXPECT_EQ(runFileDialog(program, setup), "");
}

TEST_F(FileDialogTest, SaveAsStartsOnTheCurrentFileWithAnOkButtonOnly)
{
    setup.title = "Save File As";
    setup.initialName = (dir / "sub" / "ROAD.PGD").string();
    setup.buttons = 0;
    FileDialog dialog(setup);
    EXPECT_EQ(dialog.directory(), dir / "sub");
    EXPECT_EQ(dialog.wildcard(), "*.pgd");
    EXPECT_EQ(dialog.nameField().text(), setup.initialName);
    term.pushKey(kbEnter);
    EXPECT_EQ(program.execView(dialog), cmOK);
    EXPECT_EQ(dialog.fileName(), dir / "sub" / "ROAD.PGD");
    EXPECT_TRUE(term.showed(" OK "));
    EXPECT_FALSE(term.showed(" Open "));
    EXPECT_FALSE(term.showed(" Help "));

    setup.buttons = fdOpenButton | fdHelpButton;
    FileDialog open(setup);
    term.pushKey(kbEsc);
    program.execView(open);
    EXPECT_TRUE(term.showed(" Open "));
    EXPECT_TRUE(term.showed(" Help "));
}

TEST_F(FileDialogTest, ALongPathIsNeverCut)
{
    fs::path deep = dir;
    for (int i = 0; i < 12; ++i)
        deep /= std::string(30, static_cast<char>('a' + i));
    fs::create_directories(deep);
    setup.initialName = (deep / "road.pgd").string();
    ASSERT_GT(setup.initialName.size(), 255u);
    historyLists().add(100, setup.initialName);
    historyLists().add(100, "/short.pgd");
    FileDialog dialog(setup);
    EXPECT_EQ(dialog.dataSize(), 0u);
    EXPECT_EQ(dialog.directory(), deep);
    EXPECT_EQ(dialog.nameField().text(), "road.pgd"); // shown by its name, not cut
    term.pushKey(kbDown); // the history offers only what the field holds whole
    term.pushKey(kbDown);
    term.pushKey(kbEnter);
    term.pushKey(kbEsc);
    EXPECT_EQ(program.execView(dialog), cmCancel);
    EXPECT_EQ(dialog.nameField().text(), "/short.pgd");
    dialog.nameField().setText("road.pgd");
    term.pushKey(kbEnter);
    EXPECT_EQ(program.execView(dialog), cmOK);
    EXPECT_EQ(dialog.fileName(), deep / "road.pgd");
}

TEST_F(FileDialogTest, AnUnreadableDirectoryKeepsTheListAndSaysWhy)
{
    FileDialog dialog(setup);
    dialog.showDirectory(dir / "missing", "*.pgd");
    EXPECT_EQ(dialog.directory(), dir);
    EXPECT_EQ(names(dialog).front(), "top.pgd");
    EXPECT_NE(dialog.listError().find("Cannot list"), std::string::npos);
}

// Host names are UTF-8: "Müller", and a name whose character the PC lacks (shown as '?').
const std::string mueller = "M\xC3\xBCller";
const std::string lacking = "\xE8\xB7\xAF";

TEST_F(FileDialogTest, HostNamesAreShownAsPcTextAndChosenByTheirHostBytes)
{
    fs::create_directory(dir / mueller);
    std::ofstream(dir / mueller / (lacking + ".pgd")) << "";
    std::ofstream(dir / mueller /
                  "Stra\xC3\x9F"
                  "e.pgd")
        << "";
    FileDialog dialog(setup);
    term.type("M\x81ller"); // typed: a directory, listed
    term.pushKey(kbEnter);
    term.pushKey(kbAltF); // Straße.pgd
    term.type("?");       // found by its first letter as shown
    term.pushKey(kbEnter);
    EXPECT_EQ(program.execView(dialog), cmOK);
    EXPECT_TRUE(term.showed("M\x81ller/"));
    EXPECT_TRUE(term.showed("/M\x81ller/*.pgd")); // the information line
    EXPECT_TRUE(term.showed("Stra\xE1"
                            "e.pgd  0  "));
    EXPECT_TRUE(term.showed("?.pgd  0  "));
    EXPECT_EQ(dialog.fileName(), dir / mueller / (lacking + ".pgd"));
    const std::string shown = (dir / "M\x81ller" / "?.pgd").string();
    EXPECT_EQ(historyLists().items(100).front(), shown);

    // Taken from the history, the shown text opens the same host file.
    FileDialog again(setup);
    term.pushKey(kbDown); // the history list, newest first
    term.pushKey(kbEnter);
    term.pushKey(kbEnter);
    EXPECT_EQ(program.execView(again), cmOK);
    EXPECT_EQ(again.fileName(), dir / mueller / (lacking + ".pgd"));

    // A typed name is converted; so is one given to start with (Save As on the current file).
    FileDialog typed(setup);
    term.type("M\x81ller/Stra\xE1"
              "e");
    term.pushKey(kbEnter);
    EXPECT_EQ(program.execView(typed), cmOK);
    EXPECT_EQ(typed.fileName(), dir / mueller /
                                    "Stra\xC3\x9F"
                                    "e.pgd");
    setup.initialName = (dir / mueller / (lacking + ".pgd")).string();
    FileDialog given(setup);
    EXPECT_EQ(given.nameField().text(), shown);
    term.pushKey(kbEnter);
    EXPECT_EQ(program.execView(given), cmOK);
    EXPECT_EQ(given.fileName(), setup.initialName);
}

TEST_F(TempDirTest, ChangeDirShowsHostNamesAsPcTextAndEntersThem)
{
    fs::create_directories(dir / mueller / lacking);
    ChangeDirDialog dialog(101, false);
    term.type("M\x81ller"); // typed, converted
    term.pushKey(kbAltC);   // Chdir: the tree of Müller
    term.pushKey(kbAltT);
    term.pushKey(kbDown); // its subdirectory, shown as '?'
    term.pushKey(kbEnter);
    EXPECT_EQ(program.execView(dialog), cmOK);
    EXPECT_TRUE(term.showed("\xC0\xC4M\x81ller"));
    EXPECT_TRUE(term.showed("\xC0\xC4?"));
    EXPECT_EQ(fs::current_path(), dir / mueller / lacking);
    EXPECT_EQ(historyLists().items(101).front(), (dir / "M\x81ller" / "?").string());
}

TEST_F(TempDirTest, ChangeDirMovesThroughTheTreeAndChangesTheDirectory)
{
    fs::create_directories(dir / "sub" / "deeper");
    ChangeDirDialog dialog(101, true);
    EXPECT_EQ(dialog.nameField().text(), dir.string());
    EXPECT_TRUE(dialog.tree().back().name == "sub");
    term.type("sub");
    term.pushKey(kbAltC);  // Chdir: the tree of sub
    term.pushKey(kbAltT);  // to the tree, on sub
    term.pushKey(kbDown);  // deeper
    term.pushKey(kbEnter); // OK
    EXPECT_EQ(program.execView(dialog), cmOK);
    EXPECT_EQ(fs::current_path(), dir / "sub" / "deeper");
    EXPECT_EQ(historyLists().items(101).front(), (dir / "sub" / "deeper").string());
}

TEST_F(TempDirTest, ChangeDirRefusesADirectoryThatCannotBeEntered)
{
    std::ofstream(dir / "plain") << "";
    ChangeDirDialog dialog(101, false);
    term.type("plain");
    term.pushKey(kbEnter); // "Invalid directory"
    term.pushKey(kbEnter); // closes the box
    term.pushKey(kbAltR);  // Revert
    term.pushKey(kbEsc);
    EXPECT_EQ(program.execView(dialog), cmCancel);
    EXPECT_TRUE(term.showed("Invalid directory"));
    EXPECT_EQ(dialog.nameField().text(), dir.string());
    EXPECT_EQ(fs::current_path(), dir);
}

TEST_F(TempDirTest, ChangeDirNeverCutsALongPath)
{
    fs::path deep = dir;
    for (int i = 0; i < 10; ++i)
        deep /= std::string(30, static_cast<char>('a' + i));
    fs::create_directories(deep / "end");
    ASSERT_GT(deep.string().size(), 255u);
    fs::current_path(deep);
    ChangeDirDialog dialog(101, false);
    term.pushKey(kbAltT);  // the tree, on the current directory
    term.pushKey(kbDown);  // its subdirectory: the field cannot hold the whole path
    term.pushKey(kbEnter); // OK
    term.pushKey(kbEnter); // would close an error box
    term.pushKey(kbEsc);
    EXPECT_EQ(program.execView(dialog), cmOK);
    EXPECT_FALSE(term.showed(invalidDirectoryText));
    EXPECT_EQ(fs::current_path(), deep / "end");
}

// Takes the help command as the application does: in getEvent, with the help context then
// in effect.
struct HelpAskingProgram : Program {
    using Program::Program;
    void getEvent(Event& event) override
    {
        Program::getEvent(event);
        if (event.what == evCommand && event.message.command == cmHelp) {
            asked.push_back(getHelpCtx());
            clearEvent(event);
        }
    }
    std::vector<HelpCtx> asked;
};

TEST_F(TempDirTest, HelpButtonsAskForHelpOnTheirDialog)
{
    HelpAskingProgram app(term);
    app.initScreen();
    FileDialogSetup setup;
    setup.buttons = fdOpenButton | fdHelpButton;
    setup.helpContext = 37;
    FileDialog files(setup);
    term.pushKey(kbAltH); // the Help button's hot letter
    term.pushKey(kbEsc);
    EXPECT_EQ(app.execView(files), cmCancel);
    ChangeDirDialog directories(101, true);
    directories.helpCtx = 46;
    term.pushKey(kbAltH);
    term.pushKey(kbEsc);
    EXPECT_EQ(app.execView(directories), cmCancel);
    EXPECT_EQ(app.asked, (std::vector<HelpCtx>{37, 46}));
}

} // namespace
} // namespace tv
