// The interactive program: the title line, a moment to read it, then the screen.

#include <cstdio>
#include <exception>

#include "core/session/program_info.h"
#include "core/support/sound.h"
#include "tv/ncurses_terminal.h"
#include "ui/shell/alignment_app.h"

int main()
{
    gw::calibrateDelay();
    std::puts(gw::titleLine().c_str());
    std::fflush(stdout);
    gw::delayMs(1000);
    try {
        tv::NcursesTerminal terminal;
        gw::AlignmentApp app(terminal, gw::appFilesOfThisRun());
        // Ended from outside (a kill, the terminal hung up): nothing of a modified project
        // is lost.
        terminal.setTerminationHandler([&app](int) {
            if (const auto note = app.session().saveEmergencyCopy())
                std::fprintf(stderr, "%s\n", note->c_str());
        });
        app.start();
        app.run();
    } catch (const std::exception& e) {
        // The terminal has been restored by then: its session ended with the try block.
        std::fprintf(stderr, "%s: %s\n", gw::titleLine().c_str(), e.what());
        return 1;
    } catch (...) {
        std::fprintf(stderr, "%s: unexpected failure\n", gw::titleLine().c_str());
        return 1;
    }
    return 0;
}
