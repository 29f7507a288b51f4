/*
 * Checks MemoBuffer, an editable text of at most 120 bytes in which a line break is the pair CR
 * LF. Typing and cursor moves change the text, and getData and setData carry it to and from a
 * 122-byte record. The pair takes two bytes of room but acts as one step for the cursor and for
 * deleting.
 */
#include <gtest/gtest.h>

#include <array>

#include "tv/memo_buffer.h"

namespace tv {
namespace {

void typeText(MemoBuffer& m, std::string_view text)
{
    // Results are dropped, so text that does not fit is lost without notice.
    for (const char c : text)
        c == '\n' ? (void)m.newLine() : (void)m.type(c);
}

TEST(MemoBuffer, DataRecordIsLengthThenBufferWithCrLf)
{
    MemoBuffer m;
    ASSERT_EQ(m.dataSize(), 122u);
    typeText(m, "Road 7\nKm 2");
    std::array<std::uint8_t, 122> record{};
    // The filler shows that getData also clears the bytes after the text.
    record.fill(0xEE);
    m.getData(record.data());
    // Low byte first: 6 for "Road 7", 2 for the break and 4 for "Km 2" make 12.
    EXPECT_EQ(record[0], 12);
    EXPECT_EQ(record[1], 0);
    EXPECT_EQ(std::string(record.begin() + 2, record.begin() + 14), "Road 7\r\nKm 2");
    EXPECT_EQ(record[14], 0);
    EXPECT_EQ(record[121], 0);

    MemoBuffer back;
    back.setData(record.data());
    EXPECT_EQ(back.text(), "Road 7\r\nKm 2");
    EXPECT_EQ(back.lines(), (std::vector<std::string_view>{"Road 7", "Km 2"}));

    record[0] = 0xFF; // a length past the buffer is cut to it
    record[1] = 0x7F;
    back.setData(record.data());
    EXPECT_EQ(back.text().size(), 120u);
}

TEST(MemoBuffer, TypingStopsWhenTheBufferIsFull)
{
    MemoBuffer m;
    typeText(m, std::string(119, 'a'));
    EXPECT_FALSE(m.newLine()); // a line break needs two bytes
    EXPECT_TRUE(m.type('b'));
    EXPECT_FALSE(m.type('c'));
    EXPECT_EQ(m.text().size(), 120u);
    EXPECT_EQ(m.text().back(), 'b');
    m.toggleOverwrite(); // overwriting at the end still needs room
    EXPECT_FALSE(m.type('d'));
    m.moveTextStart();
    // Replaces the first 'a', so a full buffer can still take it.
    EXPECT_TRUE(m.type('e'));
    EXPECT_EQ(m.text().substr(0, 2), "ea");
    EXPECT_EQ(m.text().size(), 120u);
}

TEST(MemoBuffer, EnterBreaksTheLineAndTheCursorStepsOverTheBreak)
{
    MemoBuffer m;
    typeText(m, "abcdef");
    m.moveLeft();
    m.moveLeft();
    ASSERT_TRUE(m.newLine());
    EXPECT_EQ(m.text(), "abcd\r\nef");
    EXPECT_EQ(m.cursorLine(), 1u);
    EXPECT_EQ(m.cursorColumn(), 0u);
    m.moveLeft(); // over the whole pair
    EXPECT_EQ(m.cursor(), 4u);
    m.moveRight();
    m.backspace(); // removes the pair: the lines join
    EXPECT_EQ(m.text(), "abcdef");
    // Joining left the cursor at 4, in front of 'e'.
    m.deleteChar();
    EXPECT_EQ(m.text(), "abcdf");
}

TEST(MemoBuffer, UpAndDownKeepTheColumnWithinShorterLines)
{
    MemoBuffer m;
    typeText(m, "long line\nab\nthird line");
    EXPECT_EQ(m.cursorLine(), 2u);
    EXPECT_EQ(m.cursorColumn(), 10u);
    m.moveUp();
    EXPECT_EQ(m.cursorLine(), 1u);
    EXPECT_EQ(m.cursorColumn(), 2u);
    m.moveUp();
    // The column was cut from 10 to 2 on "ab" and is not restored on the longer line.
    EXPECT_EQ(m.cursorColumn(), 2u);
    m.moveUp(); // first line: stays
    EXPECT_EQ(m.cursorLine(), 0u);
    m.moveLineEnd();
    m.moveDown();
    m.moveDown();
    EXPECT_EQ(m.cursorLine(), 2u);
    EXPECT_EQ(m.cursorColumn(), 2u);
    m.moveLineStart();
    EXPECT_EQ(m.cursorColumn(), 0u);
    m.moveDown(); // last line: stays
    EXPECT_EQ(m.cursorLine(), 2u);
}

} // namespace
} // namespace tv
