/*
 * Runs a shell in a child process, waits for it to end and reports whether it started and with
 * what status it ended. A failed exec comes back through a pipe, which the parent reads before it
 * reaps the child.
 */
#include "tv/shell_command.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tv {

std::string userShell()
{
    const char* shell = std::getenv("SHELL");
    return (shell && *shell) ? shell : "/bin/sh";
}

ShellOutcome runShell(const std::string& shell)
{
    // A pipe closed on exec tells whether the child got a shell running: it stays silent
    // when exec succeeds and carries one byte when both tries failed.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return {};

    struct sigaction ignore {
    }, oldInt{}, oldQuit{};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    // Ignored before fork(), so that Ctrl+C meant for the shell does not end this program. The
    // child restores the old handling first, because ignored signals stay ignored across exec.
    sigaction(SIGINT, &ignore, &oldInt);
    sigaction(SIGQUIT, &ignore, &oldQuit);

    ShellOutcome outcome;
    const pid_t child = fork();
    if (child == 0) {
        sigaction(SIGINT, &oldInt, nullptr);
        sigaction(SIGQUIT, &oldQuit, nullptr);
        close(report[0]);
        execl(shell.c_str(), shell.c_str(), static_cast<char*>(nullptr));
        execl("/bin/sh", "sh", static_cast<char*>(nullptr));
        const char failed = 1;
        (void)!write(report[1], &failed, 1);
        // _exit() skips the exit handlers and stdio buffers inherited from the parent.
        _exit(127);
    }
    // While the parent held a write end itself, read() would never see end of file.
    close(report[1]);
    if (child > 0) {
        char failed = 0;
        ssize_t got;
        do {
            got = read(report[0], &failed, 1);
        } while (got < 0 && errno == EINTR);
        int status = 0;
        pid_t waited;
        do {
            waited = waitpid(child, &status, 0);
        } while (waited < 0 && errno == EINTR);
        outcome.started = got == 0 && waited == child;
        // A shell killed by signal 9 gives 137.
        if (outcome.started)
            outcome.exitStatus = WIFEXITED(status)     ? WEXITSTATUS(status)
                                 : WIFSIGNALED(status) ? 128 + WTERMSIG(status)
                                                       : 0;
    }
    close(report[0]);
    sigaction(SIGINT, &oldInt, nullptr);
    sigaction(SIGQUIT, &oldQuit, nullptr);
    return outcome;
}

} // namespace tv
