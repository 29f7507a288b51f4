/*
 * Turns small help sources into a HelpFile in memory and checks topics, cross-references and
 * wrapped layout against expected values. HelpSourceCompiler reads the text, encode and decode
 * carry the result through its binary form, and layoutHelpTopic turns one topic into lines plus
 * the places of its references. One three-topic sample serves most of the tests; faulty sources
 * have a table of their own. The last test reads pelta.hlp from the directory in
 * GRADEWISE_BUILD_DIR, so that file has to be built before it runs.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "tv/help_file.h"
#include "tv/help_source.h"

namespace tv {
namespace {

// Covers a context given by name, in decimal and in hex (0x33 is 51), text that is joined and
// wrapped, lines kept as they stand because they start with a blank, and doubled braces for
// literal ones. The first topic refers to 50 and 65000 before their topics appear, so a forward
// reference must not count as an error.
const char* const source = R"(# sample topics
@context hcContents 1

@topic hcContents Contents
Start here. Read about {editing PIs:50} or
{the help window:65000}.

 Key    Meaning
 F1     help {{always}}

@topic 50,0x33 Editing PIs
A PI has a station and an elevation.
@topic 65000 Help window
Back to {Contents:hcContents}.
)";

HelpFile compiled(const char* text = source)
{
    HelpSourceCompiler compiler;
    compiler.addSource(text, "sample.txt");
    auto file = compiler.finish();
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(compiler.errors().empty()) << compiler.errors().front();
    // Without a result the caller gets an empty HelpFile, as dereferencing the empty optional
    // would be undefined.
    return file ? *file : HelpFile{};
}

TEST(HelpFile, TopicsAndCrossReferencesSurviveTheFile)
{
    const auto file = HelpFile::decode(compiled().encode());
    ASSERT_TRUE(file);
    EXPECT_EQ(file->contexts(), (std::vector<std::uint16_t>{1, 50, 51, 65000}));
    EXPECT_EQ(file->topicCount(), 3u);
    // Compares addresses: both contexts lead to the same topic object, which is how 4 contexts go
    // with 3 topics.
    EXPECT_EQ(file->topic(51), file->topic(50));

    const HelpTopic* contents = file->topic(1);
    ASSERT_NE(contents, nullptr);
    EXPECT_EQ(contents->title, "Contents");
    // The first two source lines join into one paragraph, while the blank line and the two
    // indented lines stay separate. The blank line before the next @topic is not counted.
    ASSERT_EQ(contents->paragraphs.size(), 4u);
    EXPECT_EQ(contents->paragraphs[0],
              (HelpParagraph{true, "Start here. Read about editing PIs or the help window."}));
    EXPECT_EQ(contents->paragraphs[1], (HelpParagraph{false, ""}));
    EXPECT_EQ(contents->paragraphs[2], (HelpParagraph{false, " Key    Meaning"}));
    EXPECT_EQ(contents->paragraphs[3], (HelpParagraph{false, " F1     help {always}"}));
    // Offsets count in the joined text without braces: 23 characters come before "editing PIs",
    // which is 11 long, and " or " adds 4, so the second reference starts at 23 + 11 + 4 = 38.
    EXPECT_EQ(contents->crossRefs,
              (std::vector<HelpCrossRef>{{0, 23, 11, 50}, {0, 38, 15, 65000}}));
}

TEST(HelpFile, AnUnknownContextGivesANotice)
{
    const HelpFile file = compiled();
    EXPECT_EQ(file.topic(7), nullptr);
    const HelpTopic notice = file.topicOrNotice(7);
    ASSERT_EQ(notice.paragraphs.size(), 1u);
    EXPECT_EQ(notice.paragraphs[0].text, "No help available in this context.");
    EXPECT_EQ(file.topicOrNotice(50).title, "Editing PIs");
}

TEST(HelpFile, DamagedFilesAreRefused)
{
    const std::string good = compiled().encode();
    EXPECT_FALSE(HelpFile::decode(""));
    EXPECT_FALSE(HelpFile::decode("not a help file at all"));
    // The cast gives the braced list a single element type, which the loop needs. The last cut
    // removes just one byte.
    for (std::size_t cut : {8u, 12u, 20u, static_cast<unsigned>(good.size() - 1)})
        EXPECT_FALSE(HelpFile::decode(good.substr(0, cut))) << cut;
    EXPECT_FALSE(HelpFile::read("/nonexistent/pelta.hlp"));
}

TEST(HelpFile, LayoutWrapsParagraphsAndKeepsReferencesWhole)
{
    const HelpFile file = compiled();
    const HelpLayout layout = layoutHelpTopic(*file.topic(1), 24);
    EXPECT_EQ(layout.lines, (std::vector<std::string>{"Contents", "", "Start here. Read about",
                                                      "editing PIs or", "the help window.", "",
                                                      " Key    Meaning", " F1     help {always}"}));
    // "the help window" would fit a line only broken: it moves to the next line whole, and
    // the full stop after it stays with it.
    EXPECT_EQ(layout.refs, (std::vector<HelpLayout::Ref>{{3, 0, 11, 50}, {4, 0, 15, 65000}}));
}

TEST(HelpSource, MistakesAreReportedWithTheirLine)
{
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"Hello\n", "s.txt:1: text before the first @topic"},
        {"@topic 1 A\nsee {B:2}\n",
         "s.txt:2: cross-reference to help context 2, which has no topic"},
        {"@topic 1 A\n@topic 1 B\n", "s.txt:2: help context 1 already has a topic"},
        {"@topic 1 A\nan {open ref\n", "s.txt:2: a cross-reference is not closed by '}'"},
        {"@topic 1 A\n{no colon}\n", "s.txt:2: a cross-reference reads {Text:context}"},
        {"@topic 1 A\ncaf\xc3\xa9\n",
         "s.txt:2: only plain ASCII text and blanks may be used (no tabs or other characters)"},
        {"@topic hcNothing A\n", "s.txt:1: \"hcNothing\" is neither a help context number (0 to "
                                 "65535) nor a name given by @context"},
        {"@topic 70000 A\n", "s.txt:1: \"70000\" is neither a help context number (0 to 65535) nor "
                             "a name given by @context"},
        {"@topic 1\n", "s.txt:1: @topic needs a title after its help contexts"},
        {"@topics 1 A\n", "s.txt:1: unknown directive @topics"},
        {"@topic 1 A\n 23456789012345678901234567890123456789012345678\n",
         "s.txt:2: a line shown as it stands is wider than the help window (46 columns)"},
    };
    for (const Case& c : cases) {
        HelpSourceCompiler compiler;
        compiler.addSource(c.text, "s.txt");
        EXPECT_FALSE(compiler.finish()) << c.text;
        // Stops the test here if there is no error, since front() on an empty list is undefined.
        ASSERT_FALSE(compiler.errors().empty()) << c.text;
        EXPECT_EQ(compiler.errors().front(), c.error);
    }
}

TEST(HelpSource, TheProgramsHelpFileIsBuilt)
{
    const char* dir = std::getenv("GRADEWISE_BUILD_DIR");
    ASSERT_NE(dir, nullptr);
    const auto file = HelpFile::read(std::string(dir) + "/pelta.hlp");
    ASSERT_TRUE(file);
    for (const std::uint16_t context : {1, 4, 65000})
        EXPECT_NE(file->topic(context), nullptr) << context;
}

} // namespace
} // namespace tv
