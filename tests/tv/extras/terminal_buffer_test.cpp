/*
 * Checks TerminalBuffer, a ring of fixed size that keeps the newest output for scrolling back.
 * Writing strips carriage returns and, when room runs out, drops the oldest lines whole. The line
 * count, the longest line and the access by index must then match what is left, also where the
 * text runs past the end of the ring.
 */
#include <gtest/gtest.h>

#include "tv/terminal_buffer.h"

namespace tv {
namespace {

TEST(TerminalBuffer, RemovesCarriageReturnsAndCountsLineFeeds)
{
    TerminalBuffer b;
    b.write("");
    EXPECT_EQ(b.size(), 0u);
    b.write("first\r\nsec");
    b.write("ond line\r\n\r\nlast");
    EXPECT_EQ(b.contents(), "first\nsecond line\n\nlast");
    // Counts line feeds; rowCount adds the unfinished "last".
    EXPECT_EQ(b.lineCount(), 3u);
    EXPECT_EQ(b.rowCount(), 4u);
    EXPECT_EQ(b.longestLine(), 11u);
    EXPECT_EQ(b.line(1), "second line");
    EXPECT_EQ(b.line(2), "");
    EXPECT_EQ(b.line(3), "last");
    // An index past the last row gives an empty line.
    EXPECT_EQ(b.line(9), "");
}

TEST(TerminalBuffer, DropsOldestLinesWhenFull)
{
    TerminalBuffer b(20);
    b.write("a long first line\n"); // 18 bytes
    b.write("bb\n");                // 21 bytes would not fit: the first line goes
    EXPECT_EQ(b.contents(), "bb\n");
    EXPECT_EQ(b.lineCount(), 1u);
    EXPECT_EQ(b.longestLine(), 2u); // the long line went with it
    b.write("cccc\n");
    b.write("dddddd\n");
    // Dropping the 3 bytes of "bb" leaves 20, which fills the buffer exactly.
    b.write("eeeeeee\n"); // 3 + 5 + 7 + 8 = 23: "bb" goes
    EXPECT_EQ(b.contents(), "cccc\ndddddd\neeeeeee\n");
    EXPECT_EQ(b.lineCount(), 3u);
    EXPECT_EQ(b.line(0), "cccc");
    EXPECT_EQ(b.longestLine(), 7u);
}

TEST(TerminalBuffer, ALongReportKeepsItsLastBytesFromALineStart)
{
    TerminalBuffer b; // 61440 bytes
    std::string report;
    for (int i = 0; i < 5000; ++i) {
        std::string line =
            "line " + std::to_string(i) + std::string(static_cast<std::size_t>(i % 37), '.');
        // The copy has no carriage returns, as they take no room in the buffer.
        report += line + "\n";
        b.write(line + "\r\n");
    }
    ASSERT_GT(report.size(), 61440u);
    const std::string kept = b.contents();
    ASSERT_LE(kept.size(), 61440u);
    EXPECT_EQ(report.substr(report.size() - kept.size()), kept);
    // Whole lines only, and as many as fit: one more line would overflow.
    const std::size_t start = report.size() - kept.size();
    // The report is longer than the kept part, so start is above 0 and this index is valid.
    EXPECT_EQ(report[start - 1], '\n');
    // Searching from start - 2 skips the line feed that ends the dropped line and finds where that
    // line began.
    const std::size_t previous = report.rfind('\n', start - 2) + 1;
    EXPECT_GT(report.size() - previous, 61440u);
    EXPECT_EQ(b.lineCount(), static_cast<std::size_t>(std::count(kept.begin(), kept.end(), '\n')));
    EXPECT_EQ(b.line(b.lineCount() - 1), "line 4999" + std::string(4999 % 37, '.'));
    EXPECT_EQ(b.longestLine(), std::string("line 4999").size() + 36);
}

TEST(TerminalBuffer, AChunkAcrossTheEndOfTheRingKeepsItsLines)
{
    TerminalBuffer b(8);
    b.write("abcde\n");
    b.write("f\r\ng\rh\n"); // bytes 6 and 7 of the ring, then 0 to 2
    EXPECT_EQ(b.contents(), "f\ngh\n");
    EXPECT_EQ(b.lineCount(), 2u);
    EXPECT_EQ(b.line(0), "f");
    EXPECT_EQ(b.line(1), "gh");
    EXPECT_EQ(b.longestLine(), 2u);
}

TEST(TerminalBuffer, AChunkLargerThanTheBufferKeepsItsLastBytes)
{
    TerminalBuffer b(10);
    b.write("old\n");
    b.write("0123\n456789abcdef");
    // The 17 bytes exceed the size, so the cut falls inside a line and no line feed remains.
    EXPECT_EQ(b.contents(), "6789abcdef");
    EXPECT_EQ(b.size(), 10u);
    EXPECT_EQ(b.lineCount(), 0u);
    EXPECT_EQ(b.rowCount(), 1u);
    b.write("\nxy\n"); // the unfinished line is too long to keep beside the new text
    // 10 + 4 bytes do not fit, so the old row goes whole, while the line feed that ended it stays
    // as new text.
    EXPECT_EQ(b.contents(), "\nxy\n");
}

} // namespace
} // namespace tv
