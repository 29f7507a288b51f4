/*
 * Runs the help window, a terminal view and the DOS shell command on a scripted terminal and
 * checks what they leave behind. Keys and commands are queued first; execView, openHelp or run
 * then takes them in order, so a script must end with something that closes the view. State is
 * read from the view objects afterwards, and showed() finds text from screens that have since been
 * replaced. Some tests also depend on the environment: GRADEWISE_BUILD_DIR must be set, and SHELL
 * is changed for a while and put back.
 */
#include <cstdlib>
#include <fstream>

#include "screen_fixture.h"
#include "tv/desktop.h"
#include "tv/dos_shell.h"
#include "tv/help_source.h"
#include "tv/help_window.h"
#include "tv/scroll_bar.h"
#include "tv/terminal_view.h"
#include "tv/window.h"

namespace tv {
namespace {

// Contents has three references: 0 and 1 on its first text line, 2 below thirty rows. The blank
// before "row" keeps those rows as separate lines; without it they would be joined into a
// paragraph and the topic might fit without scrolling.
HelpFile sampleHelp()
{
    std::string text = "@topic 1 Contents\nSee {First:10} and {Second:20}.\n";
    for (int i = 0; i < 30; ++i)
        text += " row " + std::to_string(i) + "\n";
    text += "Last: {Second again:20}\n@topic 10 First topic\nBack to {contents:1}.\n@topic 20 "
            "Second topic\nNothing more.\n";
    HelpSourceCompiler compiler;
    compiler.addSource(text, "t.txt");
    auto file = compiler.finish();
    EXPECT_TRUE(file);
    return file ? *file : HelpFile{};
}

TEST_F(ScreenTest, HelpWindowIsCentredAndFollowsTheSelectedCrossReference)
{
    HelpWindow window(sampleHelp(), 1);
    EXPECT_EQ(window.helpCtx, hcHelpWindow);
    EXPECT_EQ(window.title(), "Help");
    term.pushKey(kbTab);      // "First" -> "Second"
    term.pushKey(kbEnter);    // Second topic
    term.pushKey(kbBack);     // back to Contents, first reference selected
    term.pushKey(kbShiftTab); // wraps to the last reference, far below
    term.pushKey(kbEsc);
    EXPECT_EQ(program.execView(window), cmCancel);
    // Centred: (80 - 50) / 2 = 15 columns from the left and (23 - 18) / 2 = 2 rows from the top,
    // rounded down.
    EXPECT_EQ(window.getBounds(), Rect(15, 2, 65, 20)); // 50 by 18 on the 80 by 23 desktop
    // The viewer is back on Contents by now, so this title has to come from an earlier screen.
    EXPECT_TRUE(term.showed("Second topic"));
    HelpViewer& viewer = window.viewer();
    EXPECT_EQ(viewer.topicContext(), 1);
    EXPECT_EQ(viewer.selectedRef(), 2);
    // Selecting the last reference scrolled the view so that its line shows.
    const int line = viewer.layout().refs[2].line;
    EXPECT_GE(line, viewer.topLine());
    EXPECT_LT(line, viewer.topLine() + viewer.size().y);
    EXPECT_GT(viewer.topLine(), 0);
}

TEST_F(ScreenTest, HelpViewerScrollsAndAClickFollowsAReference)
{
    HelpWindow window(sampleHelp(), 1);
    term.pushKey(kbPgDn);
    term.pushKey(kbCtrlPgUp);
    term.pushKey(kbEsc);
    program.execView(window);
    HelpViewer& viewer = window.viewer();
    EXPECT_EQ(viewer.topLine(), 0);
    // "See First and Second." is line 2; "Second" starts at column 14, drawn one further in.
    Event click = Event::mouseEvent(evMouseDown, viewer.makeGlobal({1 + 14, 2}));
    viewer.handleEvent(click);
    EXPECT_EQ(viewer.topicContext(), 20);
}

TEST_F(ScreenTest, AMissingHelpFileGivesTheMessage)
{
    // Queued beforehand to answer the message box, as openHelp returns only after the box is
    // closed.
    term.pushKey(kbEnter);
    EXPECT_FALSE(openHelp(program, "/nonexistent/pelta.hlp", 1));
    EXPECT_TRUE(term.showed("Could not open help file."));
}

TEST(HelpFileLocation, BesideTheProgramElseTheInstalledPlace)
{
    const char* build = std::getenv("GRADEWISE_BUILD_DIR");
    ASSERT_NE(build, nullptr);
    EXPECT_EQ(helpFileLocation(build), std::filesystem::path(build) / "pelta.hlp");
    // No help file is expected in /opt/gw/bin, so the path goes up one level and into
    // share/gradewise.
    EXPECT_EQ(helpFileLocation("/opt/gw/bin"),
              std::filesystem::path("/opt/gw/share/gradewise/pelta.hlp"));
    // Holds when the test program itself lies in the build directory.
    EXPECT_EQ(programDirectory(), std::filesystem::canonical(build));
}

TEST_F(ScreenTest, TerminalViewKeepsItsFirstPageWhileWritingAndScrollsOnRequest)
{
    auto window = std::make_unique<Window>(Rect(0, 0, 40, 12), "Preview");
    auto* bar = window->insert(std::make_unique<ScrollBar>(Rect(39, 1, 40, 11)));
    auto* view = window->insert(std::make_unique<TerminalView>(Rect(1, 1, 39, 11), bar));
    // Moving the pointer hands over ownership but leaves the objects where they are, so bar and
    // view stay usable.
    program.insertWindow(std::move(window));
    view->select();
    for (int i = 0; i < 100; ++i)
        view->write("line " + std::to_string(i) + (i == 50 ? std::string(60, '=') : "") + "\r\n");
    EXPECT_EQ(view->delta(), (Point{0, 0}));
    EXPECT_EQ(view->limit(), (Point{67, 100}));
    EXPECT_EQ(bar->maxValue(), 90);
    program.redraw();
    EXPECT_EQ(program.screenBuffer().text(1, 2, 7), "line 0 ");

    // The scroll bar takes the keys the view leaves.
    term.pushKey(kbPgDn);
    term.pushKey(kbRight);
    term.pushCommand(cmQuit);
    program.run();
    // A page is one row less than the height, so PgDn moves 9 rows and keeps one in sight.
    EXPECT_EQ(view->delta(), (Point{1, 9}));
    view->showFromTop();
    EXPECT_EQ(view->delta(), (Point{0, 0}));
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(ScreenTest, DosShellLeavesTheScreenRunsTheShellAndComesBack)
{
    char name[] = "/tmp/gw-dos-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    const std::filesystem::path dir = name;
    const auto shell = dir / "shell";
    // The temporary stream closes at the end of the statement, so the script is complete before it
    // is run.
    std::ofstream(shell) << "#!/bin/sh\necho ran > \"" << (dir / "ran").string() << "\"\n";
    std::filesystem::permissions(shell, std::filesystem::perms::owner_all);
    const char* saved = std::getenv("SHELL");
    // A copy is needed because setenv may invalidate the pointer from getenv.
    const std::string keep = saved ? saved : "";
    setenv("SHELL", shell.c_str(), 1);
    const int flushes = term.flushCount();
    runDosShell(program);
    EXPECT_TRUE(std::filesystem::exists(dir / "ran"));
    EXPECT_FALSE(term.suspended());
    EXPECT_GT(term.flushCount(), flushes); // the screen was drawn again
    saved ? setenv("SHELL", keep.c_str(), 1) : unsetenv("SHELL");
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace tv
