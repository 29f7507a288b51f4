#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "tv/shell_command.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

class ShellCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        char name[] = "/tmp/gw-shell-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        dir_ = name;
        old_ = fs::current_path();
        fs::current_path(dir_);
        // The shells run here read standard input: give them an empty one, never the
        // terminal the tests may have been started from.
        savedStdin_ = dup(0);
        const int null = open("/dev/null", O_RDONLY);
        dup2(null, 0);
        close(null);
    }
    void TearDown() override
    {
        dup2(savedStdin_, 0);
        close(savedStdin_);
        fs::current_path(old_);
        fs::remove_all(dir_);
    }
    // A stand-in shell: notes its directory and ends with a status.
    fs::path script(const std::string& body)
    {
        const fs::path path = dir_ / "fake shell";
        std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
        fs::permissions(path, fs::perms::owner_all);
        return path;
    }
    fs::path dir_, old_;
    int savedStdin_ = -1;
};

TEST_F(ShellCommand, RunsTheShellInTheCurrentDirectoryAndWaits)
{
    const fs::path shell = script("pwd > ran.txt; exit 3");
    const ShellOutcome outcome = runShell(shell.string()); // a path with a blank in it
    EXPECT_TRUE(outcome.started);
    EXPECT_EQ(outcome.exitStatus, 3);
    std::ifstream ran(dir_ / "ran.txt");
    std::string where;
    std::getline(ran, where);
    EXPECT_EQ(fs::path(where), fs::canonical(dir_));
}

TEST_F(ShellCommand, FallsBackToBinShAndChoosesFromShellVariable)
{
    // /bin/sh reading an empty standard input ends at once.
    const ShellOutcome outcome = runShell((dir_ / "no such shell").string());
    EXPECT_TRUE(outcome.started);

    const char* saved = std::getenv("SHELL");
    const std::string keep = saved ? saved : "";
    setenv("SHELL", "/bin/bash", 1);
    EXPECT_EQ(userShell(), "/bin/bash");
    setenv("SHELL", "", 1);
    EXPECT_EQ(userShell(), "/bin/sh");
    unsetenv("SHELL");
    EXPECT_EQ(userShell(), "/bin/sh");
    if (saved) setenv("SHELL", keep.c_str(), 1);
}

} // namespace
} // namespace tv
