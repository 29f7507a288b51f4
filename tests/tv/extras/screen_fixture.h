#pragma once
// The framework's program on a scripted terminal (common/program_fixture.h), and the same in
// a temporary directory for the file and directory dialogs.

#include <gtest/gtest.h>

#include <filesystem>

#include "common/program_fixture.h"

namespace tv {

using ScreenTest = ProgramTest;

// A temporary directory that is the current directory while the test runs.
struct TempDirTest : ProgramTest {
    void SetUp() override
    {
        char name[] = "/tmp/gw-dialog-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        dir = std::filesystem::path(name);
        old = std::filesystem::current_path();
        std::filesystem::current_path(dir);
    }
    void TearDown() override
    {
        std::filesystem::current_path(old);
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir, old;
};

} // namespace tv
