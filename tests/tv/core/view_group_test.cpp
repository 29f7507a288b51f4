// Groups: focus and Tab order, data records, broadcasts, hiding, colours, drawing.

#include <gtest/gtest.h>

#include "fakes.h"
#include "tv/dialog.h"
#include "tv/frame.h"
#include "tv/group.h"

namespace tv {
namespace {

using test::Field;

// Member initialisers run in declaration order, so the views enter the dialog as a, label, b, c,
// d, the order that the Tab and record tests count on. The dialog takes ownership through insert,
// and the raw pointers only borrow, which is why dialog has to be declared before them. The text
// limits 5, 3, 2 and 1 all differ, so a field read at the wrong record offset shows up.
struct FourFields : ::testing::Test {
    Dialog dialog{Rect(0, 0, 40, 12), "Fields"};
    Field* a = dialog.insert(std::make_unique<Field>(Rect(2, 2, 12, 3), 5));
    View* label = dialog.insert(std::make_unique<View>(Rect(2, 3, 12, 4))); // not selectable
    Field* b = dialog.insert(std::make_unique<Field>(Rect(2, 4, 12, 5), 3));
    Field* c = dialog.insert(std::make_unique<Field>(Rect(2, 6, 12, 7), 2));
    Field* d = dialog.insert(std::make_unique<Field>(Rect(2, 8, 12, 9), 1));

    // Records the current view after each key press, without the view it started from. The dialog
    // keeps its state between calls, so a walk goes on from where the last one ended.
    std::vector<View*> tabWalk(KeyCode key, int steps)
    {
        std::vector<View*> seen;
        for (int i = 0; i < steps; ++i) {
            Event e = Event::key(key);
            dialog.handleEvent(e);
            seen.push_back(dialog.current());
        }
        return seen;
    }
};

TEST_F(FourFields, TabFollowsInsertionOrderSkippingWhatCannotTakeTheFocus)
{
    EXPECT_EQ(dialog.current(), a); // the first selectable view takes the focus
    c->hide();
    d->setState(sfDisabled, true);
    // With c hidden and d disabled, Tab from a reaches b, then wraps past both to a, then b again.
    EXPECT_EQ(tabWalk(kbTab, 3), (std::vector<View*>{b, a, b}));
    c->show();
    d->setState(sfDisabled, false);
    // The last walk stopped on b, so going backwards gives a, then the wrap to d, c and b. The
    // label never turns up.
    EXPECT_EQ(tabWalk(kbShiftTab, 4), (std::vector<View*>{a, d, c, b}));
    // Bringing a view to the front changes the drawing order, not the Tab order.
    d->makeFirst();
    EXPECT_EQ(dialog.zOrder().front(), d);
    // Starts from b again. Had d's place at the front counted, c would not be followed by d and
    // then a.
    EXPECT_EQ(tabWalk(kbTab, 3), (std::vector<View*>{c, d, a}));
    EXPECT_TRUE(a->getState(sfSelected));
    EXPECT_FALSE(b->getState(sfSelected));
}

TEST_F(FourFields, HidingTheFocusedViewMovesTheFocusOn)
{
    b->select();
    b->hide();
    // The next selectable view after b takes over, not the first one in the dialog.
    EXPECT_EQ(dialog.current(), c);
    EXPECT_FALSE(b->getState(sfSelected));
}

TEST_F(FourFields, FocusChangesAreBroadcastToTheSiblings)
{
    dialog.setState(sfFocused, true);
    // Drops what a recorded while the dialog itself gained the focus, so the comparison below
    // covers just the change from a to b.
    a->broadcasts.clear();
    b->select();
    EXPECT_TRUE(b->getState(sfFocused));
    EXPECT_FALSE(a->getState(sfFocused));
    EXPECT_EQ(a->broadcasts, (std::vector<Command>{cmReleasedFocus, cmReceivedFocus}));
}

TEST_F(FourFields, DataRecordRunsOverTheControlsInInsertionOrder)
{
    // A field takes its text limit plus one length byte, so the limits 5, 3, 2 and 1 give 15
    // bytes. The label adds nothing.
    EXPECT_EQ(dialog.dataSize(), 6u + 4u + 3u + 2u);
    const std::vector<std::uint8_t> in = {2, 'h', 'i', 0,   0, 0, // a: at most 5
                                          3, 'a', 'b', 'c',       // b: at most 3
                                          1, 'x', 0,              // c: at most 2
                                          0, 0};                  // d: at most 1
    dialog.setData(in);
    EXPECT_EQ(a->text, "hi");
    EXPECT_EQ(b->text, "abc");
    EXPECT_EQ(c->text, "x");
    EXPECT_EQ(d->text, "");
    b->text = "de";
    // The 0xEE fill shows that getData also writes the unused tail: b lies at offsets 6 to 9, and
    // after the two letters of "de" its last byte must come out as 0.
    std::vector<std::uint8_t> out(dialog.dataSize(), 0xEE);
    dialog.getData(out);
    EXPECT_EQ(std::vector<std::uint8_t>(out.begin() + 6, out.begin() + 10),
              (std::vector<std::uint8_t>{2, 'd', 'e', 0}));
    // Five bytes are one too few even for the first field, which needs six.
    std::vector<std::uint8_t> shortRecord(5);
    EXPECT_THROW(dialog.getData(shortRecord), std::out_of_range);
}

// A view that answers one broadcast command by clearing it.
class Answerer : public View {
public:
    Answerer(Command answers) : View(Rect(0, 0, 1, 1)), answers_(answers)
    {
        eventMask |= evBroadcast;
    }
    // Counts the broadcasts that arrive, including those with a command this view does not answer.
    int seen = 0;
    void handleEvent(Event& e) override
    {
        if (e.what != evBroadcast) return;
        ++seen;
        if (e.message.command == answers_) clearEvent(e);
    }

private:
    Command answers_;
};

TEST(Broadcast, MessageReturnsTheViewThatAnswered)
{
    Group desk(Rect(0, 0, 80, 23));
    auto* first = desk.insert(std::make_unique<Answerer>(1104));
    auto* second = desk.insert(std::make_unique<Answerer>(1104));
    auto* other = desk.insert(std::make_unique<Answerer>(77));
    EXPECT_EQ(message(&desk, evBroadcast, 1104), first);
    // The first answer ends the broadcast: the second never sees it, the third did not yet.
    EXPECT_EQ(second->seen, 0);
    // Neither of the first two views clears command 77, so it travels on to the third.
    EXPECT_EQ(message(&desk, evBroadcast, 77), other);
    EXPECT_EQ(message(&desk, evBroadcast, 999), nullptr);
    EXPECT_EQ(message(nullptr, evBroadcast, 1104), nullptr);
}

TEST(Colours, ControlIndicesMapThroughTheDialogPalette)
{
    Dialog dialog(Rect(0, 0, 30, 10), "x");
    auto* v = dialog.insert(std::make_unique<View>(Rect(1, 1, 5, 2)));
    // An attribute holds the background in its high four bits and the foreground in its low four,
    // so 0x20 is black on green.
    EXPECT_EQ(v->mapColor(dpal::buttonNormal), 0x20); // green button
    EXPECT_EQ(v->mapColor(dpal::inputNormal), 0x1F);  // blue input line
    EXPECT_EQ(v->mapColor(dpal::staticText), 0x70);
    EXPECT_EQ(v->mapColor(0), errorAttr);
    EXPECT_EQ(v->mapColor(40), errorAttr); // past the dialog palette
    // A plain window has its own palette, so its frame is looked up there and not in the dialog's.
    Window blue(Rect(0, 0, 30, 10), "w");
    EXPECT_EQ(blue.frame()->mapColor(wpal::frameActive), 0x1F);
}

TEST(Drawing, WindowFrameTitleCloseIconAndShadow)
{
    // Dots with attribute 0x07 mark the cells that no view has touched.
    CellBuffer screen(30, 10, Cell{'.', 0x07, 0});
    Group desk(Rect(0, 0, 30, 10));
    // Right and bottom edges are exclusive: the dialog covers columns 2 to 21 and rows 1 to 5.
    auto* w = desk.insert(std::make_unique<Dialog>(Rect(2, 1, 22, 6), "Title"));
    w->select();
    Canvas canvas(screen);
    desk.draw(canvas);
    EXPECT_EQ(screen.rowUtf8(1), "..╔═[■]═ Title ══════╗........");
    EXPECT_EQ(screen.rowUtf8(2), "..║                  ║........");
    EXPECT_EQ(screen.rowUtf8(5), "..╚══════════════════╝........");
    // The shadow: two columns right, one line below, characters kept, attribute darkened.
    EXPECT_EQ(screen.text(22, 2, 2), "..");
    EXPECT_EQ(screen.attrAt(22, 2), shadowAttr);
    EXPECT_EQ(screen.attrAt(23, 6), shadowAttr);
    EXPECT_EQ(screen.attrAt(4, 6), shadowAttr);
    // Column 3 in row 6 and column 22 in row 1 lie just outside the shadow, which is shifted by
    // two columns and one row.
    EXPECT_EQ(screen.attrAt(3, 6), 0x07);
    EXPECT_EQ(screen.attrAt(22, 1), 0x07);
    // A passive window has a single line and no close icon.
    w->setState(sfSelected, false);
    desk.draw(canvas);
    EXPECT_EQ(screen.rowUtf8(1), "..┌───── Title ──────┐........");
}

TEST(Drawing, SubviewsAreClippedToTheirOwner)
{
    CellBuffer screen(20, 5, Cell{'.', 0x07, 0});
    Group outer(Rect(0, 0, 20, 5));
    auto* inner = outer.insert(std::make_unique<Group>(Rect(2, 1, 6, 3)));
    // The field starts one column left of its owner, at screen column 1, and is wider than it. The
    // owner spans columns 2 to 5, so 'a' is cut off on the left and everything after 'e' on the
    // right.
    auto* wide = inner->insert(std::make_unique<Field>(Rect(-1, 0, 10, 1), 20));
    wide->text = "abcdefghij";
    Canvas canvas(screen);
    outer.draw(canvas);
    EXPECT_EQ(screen.text(0, 1), "..bcde..............");
    // Row 2 belongs to the inner group but not to the field, and the dots show that a group paints
    // no background of its own.
    EXPECT_EQ(screen.text(0, 2), "....................");
}

TEST(Mouse, AClickSelectsTheTopmostViewUnderIt)
{
    Dialog dialog(Rect(0, 0, 40, 12), "Fields");
    auto* a = dialog.insert(std::make_unique<Field>(Rect(2, 2, 12, 3), 5));
    auto* b = dialog.insert(std::make_unique<Field>(Rect(2, 2, 12, 3), 5)); // on top of a
    auto* c = dialog.insert(std::make_unique<Field>(Rect(2, 4, 12, 5), 5));
    dialog.setState(sfSelected, true); // as on the desktop
    EXPECT_EQ(dialog.current(), a);
    Event e = Event::mouseEvent(evMouseDown, {5, 4});
    dialog.handleEvent(e);
    EXPECT_EQ(dialog.current(), c);
    // This point lies in both a and b. The event is built anew because handleEvent takes it by
    // reference and may have cleared it.
    e = Event::mouseEvent(evMouseDown, {5, 2});
    dialog.handleEvent(e);
    EXPECT_EQ(dialog.current(), b);
}

} // namespace
} // namespace tv
