/*
 * Pipes the report into an lpr process and turns that process's fate into a status. open looks for
 * the queue with lpstat, starts lpr on the read end of a pipe and keeps the write end; deliver
 * writes into it, and finish closes it and waits for the exit status. The object owns both the
 * pipe end and the child, and finish sets each to -1 once released, so the call from the
 * destructor does nothing when the sink has already been finished.
 */
#include "core/reports/printer_report_sink.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace gw {

namespace {

// A spawned command's argument vector.
std::vector<char*> argumentVector(std::vector<std::string>& arguments)
{
    // The pointers lead into the strings themselves, so the strings must outlive the vector and
    // stay unchanged. The closing null ends the list for posix_spawnp.
    std::vector<char*> argv;
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    return argv;
}

// Runs a command from PATH with standard input, output and error on /dev/null, or on
// `input` for standard input when given; the process id, or -1 with errno set.
pid_t spawn(std::vector<std::string> arguments, int input)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicate on standard input stays open in the command, while the pipe's own descriptors,
    // made with O_CLOEXEC, are closed there.
    if (input >= 0)
        posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    auto argv = argumentVector(arguments);
    pid_t pid = -1;
    int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns its error number and need not set errno, so it is copied for the
    // caller.
    if (error != 0) {
        errno = error;
        return -1;
    }
    return pid;
}

// Waits for a child; true when it exited with status 0.
bool succeeded(pid_t pid)
{
    int status = 0;
    // A signal may interrupt the wait, which is then taken up again. A child killed by a signal
    // has not exited and counts as failed.
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool queueExists(const std::string& queue)
{
    // An lpstat that cannot be run counts as no queue: port 0 then uses the default queue, and
    // ports 1 and 2 are refused.
    pid_t pid = spawn({"lpstat", "-p", queue}, -1);
    return pid > 0 && succeeded(pid);
}

// Keeps a spooler that ends early from killing the program: SIGPIPE is held back while
// writing to the pipe, and one that the write raised is taken away before it is let go.
class SigpipeGuard {
public:
    SigpipeGuard()
    {
        sigemptyset(&pipeSignal_);
        sigaddset(&pipeSignal_, SIGPIPE);
        sigset_t pending;
        // Looked up before blocking: a SIGPIPE that was already waiting does not come from this
        // write and must be left in place.
        sigpending(&pending);
        wasPending_ = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &pipeSignal_, &previous_);
    }
    ~SigpipeGuard()
    {
        if (broken && !wasPending_) {
            // The zero timeout takes a waiting signal without blocking. This must happen before
            // the old mask returns, or the signal would be delivered then.
            timespec zero{};
            while (sigtimedwait(&pipeSignal_, nullptr, &zero) < 0 && errno == EINTR) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }
    SigpipeGuard(const SigpipeGuard&) = delete;
    SigpipeGuard& operator=(const SigpipeGuard&) = delete;

    bool broken = false;

private:
    sigset_t pipeSignal_;
    sigset_t previous_;
    bool wasPending_ = false;
};

} // namespace

std::string PrinterReportSink::queueName(int port)
{
    return "lpt" + std::to_string(port + 1);
}

std::unique_ptr<PrinterReportSink> PrinterReportSink::open(int port)
{
    // With -1 for pipe and child, finish has nothing to close or wait for.
    auto failed = [](IoStatus status) {
        return std::unique_ptr<PrinterReportSink>(new PrinterReportSink(-1, -1, status));
    };
    std::string queue = queueName(port);
    std::vector<std::string> command{"lpr"};
    if (queueExists(queue)) {
        command.push_back("-P");
        command.push_back(queue);
    } else if (port != 0) {
        return failed(noSuchQueue);
    }

    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return failed(noSpooler);
    // The read end is closed here right after the start. If this process kept it, a write after
    // lpr's death would fill the pipe and block instead of failing with EPIPE.
    pid_t pid = spawn(command, ends[0]);
    ::close(ends[0]);
    if (pid < 0) {
        ::close(ends[1]);
        return failed(noSpooler);
    }
    return std::unique_ptr<PrinterReportSink>(new PrinterReportSink(ends[1], pid, io::ok));
}

PrinterReportSink::PrinterReportSink(int pipe, pid_t spooler, IoStatus status)
    : Utf8ReportSink(status), pipe_(pipe), spooler_(spooler)
{
}

PrinterReportSink::~PrinterReportSink()
{
    finish();
}

IoStatus PrinterReportSink::deliver(const char* bytes, std::size_t size)
{
    SigpipeGuard guard;
    while (size > 0) {
        ssize_t written = ::write(pipe_, bytes, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            guard.broken = written < 0 && errno == EPIPE;
            return spoolerFailed;
        }
        // A write may take part of the bytes: of 5000 with 4096 taken, 904 are left for the next
        // turn.
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return io::ok;
}

IoStatus PrinterReportSink::finish()
{
    // The pipe must be closed before the wait, since lpr reads until the end of its input and both
    // sides would otherwise wait for each other.
    if (pipe_ >= 0) {
        ::close(pipe_);
        pipe_ = -1;
    }
    if (spooler_ <= 0) return io::ok;
    bool printed = succeeded(spooler_);
    spooler_ = -1;
    return printed ? io::ok : spoolerFailed;
}

} // namespace gw
