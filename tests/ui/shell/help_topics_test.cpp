// The compiled help file against the contexts the program sets: F1 on any of them must find
// a topic of its own. (The help compiler itself refuses lines too wide for the window.)

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "tv/help_file.h"
#include "ui/base/help_contexts.h"

namespace {

std::filesystem::path helpFilePath()
{
    const char* dir = std::getenv("GRADEWISE_BUILD_DIR");
    return std::filesystem::path(dir ? dir : ".") / "pelta.hlp";
}

TEST(HelpTopics, EveryContextOfTheProgramHasATopic)
{
    auto file = tv::HelpFile::read(helpFilePath());
    ASSERT_TRUE(file) << helpFilePath();
    for (auto context : gw::allHelpContexts)
        EXPECT_NE(file->topic(context), nullptr) << "no topic for help context " << context;
    EXPECT_NE(file->topic(0), nullptr) << "no topic for the empty desktop";
}

} // namespace
