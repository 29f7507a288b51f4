// Hot-letter texts, key-code helpers and data-record fields.

#include <gtest/gtest.h>

#include <array>

#include "tv/canvas.h"
#include "tv/data_record.h"
#include "tv/keys.h"
#include "tv/screen_diff.h"

namespace tv {
namespace {

TEST(HotText, LetterAndWidth)
{
    const struct {
        const char* text;
        char hot;
        int width;
    } cases[] = {{"~F~ile", 'F', 4}, {"E~x~it", 'X', 4},        {"Save ~a~s...", 'A', 10},
                 {"Plain", 0, 5},    {"~Alt-X~ Exit", 'A', 10}, {"", 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(hotKey(c.text), c.hot) << c.text;
        EXPECT_EQ(hotTextWidth(c.text), c.width) << c.text;
    }
}

TEST(KeyCodes, AltAndCtrlCodes)
{
    const struct {
        char c;
        KeyCode alt;
    } cases[] = {{'x', kbAltX}, {'X', kbAltX}, {'f', kbAltF},  {'q', kbAltQ}, {'1', kbAlt1},
                 {'9', 0x8000}, {'0', kbAlt0}, {'-', kbNoKey}, {' ', kbNoKey}};
    for (const auto& c : cases) {
        EXPECT_EQ(altCode(c.c), c.alt) << c.c;
        if (c.alt != kbNoKey) {
            EXPECT_EQ(altChar(c.alt), std::toupper(c.c)) << c.c;
        }
    }
    EXPECT_EQ(altChar(kbF1), 0);
    EXPECT_EQ(altChar('x'), 0);
    EXPECT_EQ(ctrlCode('a'), 0x1E01);
    EXPECT_EQ(ctrlCode('Z'), 0x2C1A);
    EXPECT_EQ(functionKey(1), kbF1);
    EXPECT_EQ(functionKey(10), kbF10);
    EXPECT_EQ(functionKey(12), kbF12);
}

TEST(DataRecord, FieldsAreLittleEndianAndStringsCarryALengthByte)
{
    std::array<std::uint8_t, 10> rec{};
    rec.fill(0xEE);
    putU16(rec, 0, 0x1234);
    putShortString(rec, 2, "abcdefg", 5); // cut to 5 characters, the rest of the field zeroed
    EXPECT_EQ(rec[0], 0x34);
    EXPECT_EQ(rec[1], 0x12);
    EXPECT_EQ(rec[2], 5);
    EXPECT_EQ(getShortString(rec, 2, 5), "abcde");
    EXPECT_EQ(getU16(rec, 0), 0x1234);
    putShortString(rec, 2, "ab", 5);
    EXPECT_EQ(rec[5], 0);
    EXPECT_EQ(rec[8], 0xEE); // just past the field
    rec[2] = 200;            // a length byte that claims more than the field holds
    EXPECT_EQ(getShortString(rec, 2, 5).size(), 5u);
    EXPECT_THROW(putU16(rec, 9, 1), std::out_of_range);
    EXPECT_THROW(getShortString(rec, 5, 5), std::out_of_range);
}

} // namespace
} // namespace tv

namespace tv {
namespace {

TEST(ScreenDiff, OnlyChangedRunsAreSent)
{
    CellBuffer shown(10, 3);
    CellBuffer next = shown;
    EXPECT_TRUE(diffCells(shown, next).empty());
    next.at(2, 0).ch = 'a';
    next.at(3, 0).attr = 0x1F;
    next.at(7, 0).ch = 'b';
    next.at(9, 2).wide = U'\u2801'; // a Braille dot changes the cell on its own
    const auto runs = diffCells(shown, next);
    EXPECT_EQ(runs, (std::vector<CellRun>{{0, 2, 2}, {0, 7, 1}, {2, 9, 1}}));
    EXPECT_EQ(changedCellCount(runs), 4u);
    // Another size: every row is sent whole.
    EXPECT_EQ(changedCellCount(diffCells(CellBuffer(), next)), 30u);
}

TEST(Canvas, WideCharactersKeepACp437Fallback)
{
    CellBuffer b(4, 1);
    Canvas c(b);
    c.putWide(1, 0, U'\u28FF', 0x1E, '#');
    c.putWide(9, 0, U'\u28FF', 0x1E); // outside: nothing
    EXPECT_EQ(b.text(0, 0), " #  ");
    EXPECT_EQ(b.rowUtf8(0), " ⣿  ");
    c.put(1, 0, 'x', 0x07); // an ordinary character replaces it
    EXPECT_EQ(b.rowUtf8(0), " x  ");
}

} // namespace
} // namespace tv
