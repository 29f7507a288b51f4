// The interactive program: its command line, the title line, a moment to read it, then the
// screen.

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "core/session/program_command_line.h"
#include "core/session/program_info.h"
#include "core/support/file_names.h"
#include "core/support/sound.h"
#include "tv/ncurses_terminal.h"
#include "ui/shell/alignment_app.h"

namespace {

// Help, the version and a usage error are answered on the plain terminal; the screen never
// starts for them.
int answerWithoutScreen(const gw::ProgramCommandLine& line)
{
    using Action = gw::ProgramCommandLine::Action;
    if (line.action == Action::help) {
        std::fputs(gw::programHelpText().c_str(), stdout);
    } else if (line.action == Action::version) {
        std::puts(gw::titleLine().c_str());
    } else {
        std::fprintf(stderr, "%s\n%s", line.error.c_str(), gw::programUsageText().c_str());
        return gw::exitBadUsage;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const auto line = gw::parseProgramCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (line.action != gw::ProgramCommandLine::Action::run) return answerWithoutScreen(line);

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
        if (!line.project.empty()) {
            app.session().openProject(gw::absoluteFileName(line.project));
            app.showRecentProjects();
        }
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
