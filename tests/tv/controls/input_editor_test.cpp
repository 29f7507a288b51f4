#include "tv/input_editor.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

InputEditor editorWith(std::string_view text, int maxLen = 10, int width = 20)
{
    InputEditor e(maxLen);
    e.setWidth(width);
    e.setText(text);
    return e;
}

TEST(InputEditor, TypesInInsertAndOverwriteMode)
{
    auto e = editorWith("abc");
    e.home();
    e.right();
    EXPECT_TRUE(e.type('X'));
    EXPECT_EQ(e.text(), "aXbc");
    EXPECT_EQ(e.cursor(), 2);

    e.toggleInsertMode();
    EXPECT_TRUE(e.type('Y'));
    EXPECT_EQ(e.text(), "aXYc");
    e.end();
    EXPECT_TRUE(e.type('Z')); // overwrite at the end appends
    EXPECT_EQ(e.text(), "aXYcZ");
}

TEST(InputEditor, MaximumLengthRefusesInsertButNotOverwrite)
{
    auto e = editorWith("abcdefghijklmn", 5);
    EXPECT_EQ(e.text(), "abcde"); // a longer text is cut to the maximum
    EXPECT_FALSE(e.type('x'));
    e.home();
    EXPECT_FALSE(e.type('x'));
    EXPECT_EQ(e.text(), "abcde");
    e.setInsertMode(false);
    EXPECT_TRUE(e.type('x'));
    EXPECT_EQ(e.text(), "xbcde");
}

TEST(InputEditor, SelectedTextIsReplacedByTyping)
{
    auto e = editorWith("12.5000", 7); // full: the replacement still fits
    e.selectAll();
    EXPECT_EQ(e.cursor(), 7);
    EXPECT_TRUE(e.type('3'));
    EXPECT_EQ(e.text(), "3");
    EXPECT_FALSE(e.hasSelection());

    e.setText("abc");
    e.selectAll();
    e.setInsertMode(false);
    EXPECT_TRUE(e.type('z'));
    EXPECT_EQ(e.text(), "z");
}

TEST(InputEditor, CursorMovesDropTheSelection)
{
    auto e = editorWith("abc");
    e.selectAll();
    e.left();
    EXPECT_FALSE(e.hasSelection());
    EXPECT_EQ(e.cursor(), 2);
    e.home();
    e.left();
    EXPECT_EQ(e.cursor(), 0);
    e.end();
    e.right();
    EXPECT_EQ(e.cursor(), 3);
}

TEST(InputEditor, BackspaceAndDelete)
{
    auto e = editorWith("abcd");
    e.moveTo(2);
    EXPECT_TRUE(e.backspace());
    EXPECT_EQ(e.text(), "acd");
    EXPECT_EQ(e.cursor(), 1);
    EXPECT_TRUE(e.deleteChar());
    EXPECT_EQ(e.text(), "ad");
    EXPECT_EQ(e.cursor(), 1);
    e.home();
    EXPECT_FALSE(e.backspace());
    e.end();
    EXPECT_FALSE(e.deleteChar());

    e.selectAll();
    EXPECT_TRUE(e.deleteChar());
    EXPECT_EQ(e.text(), "");
}

TEST(InputEditor, FilterRefusalLeavesEverythingAsItWas)
{
    auto digits = [](std::string_view s) {
        return s.find_first_not_of("0123456789") == std::string_view::npos;
    };
    auto e = editorWith("12");
    e.selectAll();
    EXPECT_FALSE(e.type('a', digits));
    EXPECT_EQ(e.text(), "12");
    EXPECT_TRUE(e.hasSelection()); // the refused key did not eat the selection
    EXPECT_TRUE(e.type('7', digits));
    EXPECT_EQ(e.text(), "7");
}

TEST(InputEditor, FirstShownColumnFollowsTheCursor)
{
    auto e = editorWith("", 30, 5);
    for (char c : std::string("abcdefgh"))
        e.type(c);
    // The cursor may stand just past the last text column.
    EXPECT_EQ(e.firstPos(), 3);
    e.home();
    EXPECT_EQ(e.firstPos(), 0);
    e.end();
    EXPECT_EQ(e.firstPos(), 3);
    e.left();
    e.left();
    e.left();
    e.left(); // cursor 4: still shown
    EXPECT_EQ(e.firstPos(), 3);
    e.left();
    EXPECT_EQ(e.firstPos(), 3);
    e.left();
    EXPECT_EQ(e.firstPos(), 2);

    // Deleting at the end brings hidden characters back into view.
    e.end();
    e.backspace();
    e.backspace();
    EXPECT_EQ(e.text(), "abcdef");
    EXPECT_EQ(e.firstPos(), 1);

    // A text that exactly fills the field does not scroll.
    auto full = editorWith("abcde", 5, 5);
    EXPECT_EQ(full.firstPos(), 0);
}

} // namespace
} // namespace tv
