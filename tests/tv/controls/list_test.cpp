// List boxes with their scroll bar: keys, clicks, the list-item-selected broadcast, and a
// scroll bar that moves the list.

#include <memory>

#include "common/program_fixture.h"
#include "tv/list_box.h"
#include "tv/scroll_bar.h"

namespace tv {
namespace {

std::vector<std::string> items(int n)
{
    std::vector<std::string> v;
    for (int i = 0; i < n; ++i)
        v.push_back("Item " + std::to_string(i));
    return v;
}

class ListInDialog : public ProgramTest {
protected:
    ListInDialog()
    {
        bar = dialog.insert(std::make_unique<ScrollBar>(Rect(21, 2, 22, 12)));
        list = dialog.insert(std::make_unique<ListBox>(Rect(2, 2, 21, 12), bar));
        list->newList(items(25));
    }
    TestDialog dialog{Rect(5, 2, 45, 16), "List"};
    ScrollBar* bar;
    ListBox* list;
};

TEST_F(ListInDialog, KeysMoveTheFocusAndTheScrollBarFollows)
{
    struct Step {
        KeyCode key;
        int focused, top;
    };
    for (auto s : {Step{kbDown, 1, 0}, Step{kbEnd, 9, 0}, Step{kbDown, 10, 1}, Step{kbPgDn, 20, 11},
                   Step{kbPgDn, 24, 15}, Step{kbHome, 15, 15}, Step{kbPgUp, 5, 5}, Step{kbUp, 4, 4},
                   Step{kbCtrlPgDn, 24, 15}, Step{kbCtrlPgUp, 0, 0}, Step{kbUp, 0, 0}}) {
        list->setState(sfFocused, true);
        sendKey(*list, s.key);
        EXPECT_EQ(list->focused(), s.focused) << "key " << std::hex << s.key;
        EXPECT_EQ(list->topItem(), s.top) << "key " << std::hex << s.key;
        EXPECT_EQ(bar->value(), s.focused);
    }
    EXPECT_EQ(bar->maxValue(), 24);
    EXPECT_EQ(bar->pageStep(), 9);
}

TEST_F(ListInDialog, DrawsTheFocusBarAndTheThumb)
{
    list->focusItem(12);
    const auto rows = drawnRows(*list);
    EXPECT_EQ(rows[0], " Item 3            ");
    EXPECT_EQ(rows[9], " Item 12           ");
    // The focus bar differs from the other rows, with or without the focus.
    CellBuffer buffer(19, 10);
    Canvas canvas(buffer);
    list->draw(canvas);
    EXPECT_NE(buffer.attrAt(0, 9), buffer.attrAt(0, 8));
    EXPECT_EQ(drawnRows(*bar), (std::vector<std::string>{"\x1e", "\xb1", "\xb1", "\xb1", "\xb1",
                                                         "\xfe", "\xb1", "\xb1", "\xb1", "\x1f"}));

    list->newList({});
    EXPECT_EQ(drawnRows(*list)[0], " <empty>           ");
}

TEST_F(ListInDialog, ShrinkingTheListMovesTheFocusToTheNewLastRow)
{
    list->focusItem(24);
    list->setRange(24);
    EXPECT_EQ(list->focused(), 23);
    EXPECT_EQ(bar->value(), 23);
    EXPECT_EQ(bar->maxValue(), 23);
    list->setRange(0);
    EXPECT_EQ(list->focused(), 0);
}

TEST_F(ListInDialog, ClicksFocusRowsAndDoubleClickOrSpaceSelects)
{
    term.click(at(*list, 5, 3));
    term.click(at(*bar, 0, 9));        // the down arrow
    term.click(at(*list, 5, 6), true); // a double click on row 6
    term.pushKey(kbUp);
    term.pushKey(kbSpace);
    term.click(at(*list, 5, 2), true);
    term.pushKey(kbEsc);
    EXPECT_EQ(run(dialog), cmCancel);
    EXPECT_EQ(list->focused(), 2);
    EXPECT_EQ(dialog.broadcastCount(cmListItemSelected), 3);
    for (const auto& b : dialog.broadcasts) {
        if (b.first == cmListItemSelected) {
            EXPECT_EQ(b.second, list);
        }
    }
}

TEST_F(ListInDialog, ScrollBarClicksAndDragMoveTheList)
{
    term.click(at(*bar, 0, 9)); // down arrow: one row
    term.click(at(*bar, 0, 8)); // the track below the thumb: one page, row 10
    term.click(at(*bar, 0, 1)); // the track above the thumb: one page back, row 1
    term.push(Event::mouseEvent(evMouseDown, at(*bar, 0, 1))); // the thumb, dragged to the end
    term.push(Event::mouseEvent(evMouseMove, at(*bar, 0, 8)));
    term.push(Event::mouseEvent(evMouseUp, at(*bar, 0, 8), 0));
    term.pushKey(kbEsc);
    EXPECT_EQ(run(dialog), cmCancel);
    EXPECT_EQ(list->focused(), 24);
    EXPECT_EQ(dialog.current(), list); // a click on its bar selects the list
    EXPECT_EQ(dialog.broadcastCount(cmScrollBarChanged), 4);
}

TEST(ScrollBar, KeyboardWhenAskedAndTheOwnerHearsOfChanges)
{
    TestDialog window(Rect(0, 0, 30, 12), "Preview");
    auto* bar = window.insert(std::make_unique<ScrollBar>(Rect(29, 1, 30, 11)));
    bar->setParams(0, 0, 100, 8, 1);
    sendKey(window, kbDown);
    EXPECT_EQ(bar->value(), 0); // only with handleKeyboard
    bar->handleKeyboard(true);
    struct Step {
        KeyCode key;
        int value;
    };
    for (auto s : {Step{kbDown, 1}, Step{kbPgDn, 9}, Step{kbPgUp, 1}, Step{kbUp, 0}, Step{kbUp, 0},
                   Step{kbCtrlPgDn, 100}, Step{kbCtrlPgUp, 0}}) {
        sendKey(window, s.key);
        EXPECT_EQ(bar->value(), s.value) << "key " << std::hex << s.key;
    }
    EXPECT_EQ(window.broadcastCount(cmScrollBarChanged), 6);

    // A horizontal bar takes the sideways keys.
    auto* across = window.insert(std::make_unique<ScrollBar>(Rect(1, 11, 29, 12)));
    across->setParams(5, 0, 50, 10, 1);
    across->handleKeyboard(true);
    bar->handleKeyboard(false);
    for (auto s : {Step{kbRight, 6}, Step{kbCtrlLeft, 0}, Step{kbEnd, 50}, Step{kbHome, 0}}) {
        sendKey(window, s.key);
        EXPECT_EQ(across->value(), s.value) << "key " << std::hex << s.key;
    }
    EXPECT_EQ(drawnRows(*across)[0].front(), '\x11');
}

} // namespace
} // namespace tv
