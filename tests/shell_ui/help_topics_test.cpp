// The compiled help file against the contexts the program sets: F1 on any of them must find
// a topic of its own, and lines that are shown as they stand must fit the help window.

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "shell/help_contexts.h"
#include "tv/help_file.h"

namespace {

std::filesystem::path helpFilePath()
{
    const char* dir = std::getenv("GRADEWISE_BUILD_DIR");
    return std::filesystem::path(dir ? dir : ".") / "pelta.hlp";
}

// The text columns of the 50-column help window: frame and scroll bar take four.
constexpr std::size_t helpTextWidth = 46;

TEST(HelpTopics, EveryContextOfTheProgramHasATopic)
{
    auto file = tv::HelpFile::read(helpFilePath());
    ASSERT_TRUE(file) << helpFilePath();
    for (auto context : gw::allHelpContexts)
        EXPECT_NE(file->topic(context), nullptr) << "no topic for help context " << context;
    EXPECT_NE(file->topic(0), nullptr) << "no topic for the empty desktop";
}

// The program's topics; those of the help system itself (contents, using help) come with the
// help viewer.
TEST(HelpTopics, LinesShownAsTheyStandFitTheWindow)
{
    auto file = tv::HelpFile::read(helpFilePath());
    ASSERT_TRUE(file);
    for (auto context : gw::allHelpContexts) {
        if (context == gw::hcContents || context == gw::hcUsingHelp || context == gw::hcHelpWindow)
            continue;
        const auto* topic = file->topic(context);
        if (!topic) continue;
        for (const auto& paragraph : topic->paragraphs) {
            if (paragraph.wrap) continue;
            EXPECT_LE(paragraph.text.size(), helpTextWidth)
                << topic->title << ": \"" << paragraph.text << '"';
        }
    }
}

}  // namespace
