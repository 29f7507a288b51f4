// A small program on the framework for the tmux tests.
//
//   tv_extras_demo files DIR OUT          a file dialog on DIR ("*.pgd", Open and Help buttons);
//                                   writes the chosen path (empty when cancelled) to OUT
//   tv_extras_demo help FILE CONTEXT OUT  the help window on a help file; writes "closed" to OUT
//
// The results go to a file, since the terminal's screen is restored when the program ends.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "tv/application.h"
#include "tv/file_dialog.h"
#include "tv/help_window.h"
#include "tv/ncurses_terminal.h"

namespace {

class DemoApp : public tv::Application {
public:
    explicit DemoApp(tv::Terminal& terminal) : Application(terminal) { initScreen(); }
    tv::Palette getPalette() const override { return tv::appPaletteWithHelp(screenMode()); }
};

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "files" && argc == 4) {
        std::filesystem::current_path(argv[2]);
        std::string chosen;
        {
            tv::NcursesTerminal terminal;
            DemoApp app(terminal);
            tv::FileDialogSetup setup;
            setup.wildcard = "*.pgd";
            setup.title = "Open a file";
            setup.initialName = "*.pgd";
            setup.buttons = tv::fdOpenButton | tv::fdHelpButton;
            setup.historyId = 100;
            chosen = tv::runFileDialog(app, setup);
        }
        std::ofstream(argv[3]) << chosen << '\n';
        return 0;
    }
    if (mode == "help" && argc == 5) {
        {
            tv::NcursesTerminal terminal;
            DemoApp app(terminal);
            tv::openHelp(app, argv[2], static_cast<tv::HelpCtx>(std::stoi(argv[3])));
        }
        std::ofstream(argv[4]) << "closed\n";
        return 0;
    }
    std::cerr << "usage: tv_extras_demo files DIR OUT | tv_extras_demo help FILE CONTEXT OUT\n";
    return 2;
}
