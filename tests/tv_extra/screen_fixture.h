#pragma once
// A program on a scripted terminal that keeps every screen it showed while waiting for
// input, so that a test can look at a box that is gone when the run ends.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tv/program.h"
#include "tv/scripted_terminal.h"

namespace tv {

class SnapshotTerminal : public ScriptedTerminal {
public:
    bool readEvent(Event& event, int timeoutMs) override
    {
        std::vector<std::string> rows;
        for (int y = 0; y < screen().height(); ++y)
            rows.push_back(screen().text(0, y));
        if (snapshots.empty() || snapshots.back() != rows)
            snapshots.push_back(rows);
        return ScriptedTerminal::readEvent(event, timeoutMs);
    }
    bool showed(std::string_view text) const
    {
        for (const auto& rows : snapshots)
            for (const auto& row : rows)
                if (row.find(text) != std::string::npos)
                    return true;
        return false;
    }
    std::vector<std::vector<std::string>> snapshots;
};

struct ScreenTest : ::testing::Test {
    ScreenTest() { program.initScreen(); }
    SnapshotTerminal terminal;
    Program program{terminal};
};

// A temporary directory that is the current directory while the test runs.
struct TempDirTest : ScreenTest {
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

}  // namespace tv
