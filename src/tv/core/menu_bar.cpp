/*
 * Runs a menu bar and its drop-down boxes as one modal loop. A title key, a mouse press or cmMenu
 * enters through handleEvent, which leaves the start title, drop flag and first mouse event in
 * fields because execute takes no arguments; a shortcut posts its command without opening
 * anything. runMenu reads events until onKey or onMouse returns an Outcome that is done. The
 * command is posted after the loop has closed its boxes, and 0 means nothing was chosen. boxes_ is
 * the stack of open boxes, deepest last, each showing a menu stored inside menu_.
 */
#include "tv/menu_bar.h"

#include <algorithm>

#include "tv/command_set.h"
#include "tv/group.h"
#include "tv/menu_box.h"

namespace tv {

MenuBar::MenuBar(const Rect& bounds, Menu menu) : View(bounds), menu_(std::move(menu))
{
    options |= ofPreProcess;
    growMode = gfGrowHiX;
    eventMask |= evBroadcast;
}

MenuBar::~MenuBar()
{
    closeBoxes(0);
}

// A title takes its text with one blank on either side; the first starts at column 0.
int MenuBar::titleColumn(int index) const
{
    // With two titles of width 4, index 0 gives 0, index 1 gives 6 and index 2 gives 12, the
    // column just past the last title.
    int x = 0;
    for (int i = 0; i < index && i < static_cast<int>(menu_.size()); ++i)
        x += hotTextWidth(menu_[static_cast<std::size_t>(i)].text) + 2;
    return x;
}

int MenuBar::titleAt(int x) const
{
    for (int i = 0; i < static_cast<int>(menu_.size()); ++i) {
        const int c = titleColumn(i);
        // The blanks on both sides belong to the title, so neighbouring titles leave no gap: with
        // widths of 4, columns 6 to 11 all hit title 1.
        if (x >= c && x < c + hotTextWidth(menu_[static_cast<std::size_t>(i)].text) + 2) return i;
    }
    return -1;
}

void MenuBar::draw(Canvas& canvas)
{
    const std::uint8_t normal = mapColor(apal::menuNormal);
    const std::uint8_t hot = mapColor(apal::menuHot);
    const std::uint8_t sel = mapColor(apal::menuSelected);
    const std::uint8_t selHot = mapColor(apal::menuSelectedHot);
    canvas.fill(getExtent(), ' ', normal);
    for (int i = 0; i < static_cast<int>(menu_.size()); ++i) {
        const MenuItem& item = menu_[static_cast<std::size_t>(i)];
        const int x = titleColumn(i);
        const int w = hotTextWidth(item.text) + 2;
        // A title that does not fit whole is left out, and so are those after it.
        if (x + w > size().x) break;
        const bool isSel = i == selectedTitle_;
        canvas.fill(x, 0, w, ' ', isSel ? sel : normal);
        canvas.hotText(x + 1, 0, item.text, isSel ? sel : normal, isSel ? selHot : hot);
    }
}

void MenuBar::handleEvent(Event& event)
{
    switch (event.what) {
    case evKeyDown: {
        const KeyCode key = event.keyDown.keyCode;
        if (key == kbF10) {
            clearEvent(event);
            open(0, false);
            return;
        }
        // An Alt+letter that names no title may still be an item's shortcut (Alt-X).
        if (const char c = altChar(key)) {
            const int t = findHotItem(menu_, c);
            if (t >= 0) {
                clearEvent(event);
                open(t, true);
                return;
            }
        }
        if (const MenuItem* item = findShortcut(menu_, key)) {
            const Command c = item->commandCode;
            clearEvent(event);
            // The key is used up even when its command is disabled; only the posting depends on
            // commandEnabled.
            if (commandEnabled(c)) putEvent(Event::command(c));
        }
        return;
    }
    case evMouseDown: {
        const int t = titleAt(makeLocal(event.mouse.where).x);
        if (t < 0) return;
        // Copied before the event is cleared, since runMenu handles this same press again as its
        // first mouse event.
        const Event first = event;
        clearEvent(event);
        startTitle_ = t;
        startDrop_ = true;
        startMouse_ = &first;
        const Command c = owner() != nullptr ? owner()->execView(*this) : execute();
        // The pointer refers to a local variable, so it must not outlast this call.
        startMouse_ = nullptr;
        if (c != 0) putEvent(Event::command(c));
        return;
    }
    case evCommand:
        if (event.message.command == cmMenu) {
            clearEvent(event);
            open(0, false);
        }
        return;
    default:
        return;
    }
}

void MenuBar::setMenu(Menu menu)
{
    // Open boxes hold pointers into menu_, and replacing it under them would leave those dangling.
    if (isOpen()) return;
    menu_ = std::move(menu);
    drawView();
}

void MenuBar::open(int title, bool dropDown)
{
    // runMenu clamps the title to the range 0 to size - 1, which needs at least one title.
    if (menu_.empty()) return;
    startTitle_ = title;
    startDrop_ = dropDown;
    startMouse_ = nullptr;
    const Command c = owner() != nullptr ? owner()->execView(*this) : execute();
    if (c != 0) putEvent(Event::command(c));
}

HelpCtx MenuBar::getHelpCtx() const
{
    // The deepest box speaks first, then the highlighted title, and with the menu closed the bar's
    // own context.
    if (!boxes_.empty()) {
        const MenuBox& box = *boxes_.back();
        if (box.selected() >= 0)
            return box.menu()[static_cast<std::size_t>(box.selected())].helpCtx;
    }
    if (selectedTitle_ >= 0) return menu_[static_cast<std::size_t>(selectedTitle_)].helpCtx;
    return helpCtx;
}

Command MenuBar::execute()
{
    return runMenu(startTitle_, startDrop_, startMouse_);
}

Command MenuBar::runMenu(int title, bool dropDown, const Event* firstMouse)
{
    // A guard object, so that each way out of the loop, an exception included, closes the boxes
    // and removes the highlight.
    struct Close {
        MenuBar& bar;
        ~Close()
        {
            bar.closeBoxes(0);
            bar.selectedTitle_ = -1;
            bar.drawView();
        }
    } close{*this};

    selectedTitle_ = std::clamp(title, 0, static_cast<int>(menu_.size()) - 1);
    if (dropDown) dropTitle(selectedTitle_);
    drawView();
    if (firstMouse != nullptr) {
        // The title is already dropped here, so for a submenu with an open box the press changes
        // nothing more; the later release decides.
        const Outcome o = onMouse(*firstMouse);
        if (o.done) return o.command;
    }
    for (;;) {
        Event e;
        getEvent(e);
        Outcome o;
        if (e.what == evKeyDown) {
            o = onKey(e);
        } else if (e.what & evMouse) {
            o = onMouse(e);
        } else if (e.what == evCommand) {
            // A command from the status line while the menu is open: the menu closes and the
            // command goes on, except the menu's own, which closes it.
            o.done = true;
            o.command = e.message.command == cmMenu ? Command{0} : e.message.command;
        }
        if (o.done) return o.command;
    }
}

namespace {

// Steps around the menu in either direction, skipping separators. Adding n before the second %
// keeps the index positive: with n = 5, from 0 and step -1, -1 becomes 4. An empty menu, or one of
// separators only, gives back from.
int nextItem(const Menu& menu, int from, int step)
{
    const auto n = static_cast<int>(menu.size());
    for (int k = 1; k <= n; ++k) {
        const int i = ((from + step * k) % n + n) % n;
        if (!menu[static_cast<std::size_t>(i)].isSeparator()) return i;
    }
    return from;
}

} // namespace

// Replaces whatever is open with the box of this title. A title with no submenu, or an empty one,
// is only highlighted and boxes_ stays empty. Pointers to earlier boxes are invalid afterwards.
void MenuBar::dropTitle(int title)
{
    closeBoxes(0);
    selectedTitle_ = title;
    drawView();
    const MenuItem& item = menu_[static_cast<std::size_t>(title)];
    if (item.isSubmenu() && !item.items.empty())
        openBox(item.items, Point{titleColumn(title), origin().y + 1});
}

// Acts on an item of the deepest box, so at least one box must be open. A submenu opens a further
// box and the loop goes on; an enabled command ends it. A disabled command leaves the menu open
// with the item selected.
MenuBar::Outcome MenuBar::choose(int index)
{
    MenuBox& box = *boxes_.back();
    if (index < 0) return {};
    box.setSelected(index);
    const MenuItem& item = box.menu()[static_cast<std::size_t>(index)];
    if (item.isSeparator()) return {};
    if (item.isSubmenu()) {
        if (!item.items.empty()) {
            const Rect b = box.getBounds();
            // The new box starts two columns inside the right edge of its parent, with its top
            // border level with the chosen item: item 2 of a box at row 1 gives row 4.
            openBox(item.items, Point{b.b.x - 2, b.a.y + index + 1});
        }
        return {};
    }
    if (!commandEnabled(item.commandCode)) return {};
    return {true, item.commandCode};
}

MenuBar::Outcome MenuBar::onKey(const Event& event)
{
    const KeyCode key = event.keyDown.keyCode;
    const auto titles = static_cast<int>(menu_.size());
    MenuBox* box = boxes_.empty() ? nullptr : boxes_.back().get();
    switch (key) {
    case kbEsc:
        if (boxes_.empty()) return {true, 0};
        // Esc goes back one level at a time; the first box closes to the bare title bar, and the
        // next Esc ends the menu.
        closeBoxes(boxes_.size() - 1);
        return {};
    case kbF10:
        return {true, 0};
    case kbLeft:
    case kbRight: {
        // Left inside a nested box returns to its parent. Otherwise both arrows change the title,
        // and a dropped menu stays dropped at the neighbour.
        if (key == kbLeft && boxes_.size() > 1) {
            closeBoxes(boxes_.size() - 1);
            return {};
        }
        const bool wasDropped = !boxes_.empty();
        // Wraps at both ends: with 5 titles, Left from 0 gives 4 and Right from 4 gives 0.
        const int t = ((selectedTitle_ + (key == kbLeft ? -1 : 1)) % titles + titles) % titles;
        if (wasDropped) {
            dropTitle(t);
        } else {
            selectedTitle_ = t;
            drawView();
        }
        return {};
    }
    case kbUp:
    case kbDown:
        if (box == nullptr) {
            if (key == kbDown) dropTitle(selectedTitle_);
            return {};
        }
        box->setSelected(nextItem(box->menu(), box->selected(), key == kbUp ? -1 : 1));
        return {};
    case kbHome:
    case kbEnd:
        if (box != nullptr) {
            const int n = static_cast<int>(box->menu().size());
            // Home starts at the last item and steps forward, so index 0 is tried first; End
            // starts at 0 and steps back to n - 1. Separators at the ends are skipped that way.
            box->setSelected(key == kbHome ? nextItem(box->menu(), n - 1, 1)
                                           : nextItem(box->menu(), 0, -1));
        }
        return {};
    case kbEnter:
        if (box != nullptr) return choose(box->selected());
        if (menu_[static_cast<std::size_t>(selectedTitle_)].isSubmenu()) {
            dropTitle(selectedTitle_);
            return {};
        }
        return {true, menu_[static_cast<std::size_t>(selectedTitle_)].commandCode};
    default:
        break;
    }
    if (const char c = altChar(key)) {
        const int t = findHotItem(menu_, c);
        if (t >= 0) dropTitle(t);
        return {};
    }
    const auto ch = static_cast<char>(event.keyDown.charCode());
    if (ch != 0 && event.keyDown.scanCode() == 0) {
        if (box != nullptr) {
            const int i = findHotItem(box->menu(), ch);
            // With a box open, letters are looked up in that box alone, not among the titles.
            if (i >= 0) return choose(i);
            return {};
        }
        const int t = findHotItem(menu_, ch);
        if (t >= 0) {
            dropTitle(t);
            if (!menu_[static_cast<std::size_t>(t)].isSubmenu())
                return {true, menu_[static_cast<std::size_t>(t)].commandCode};
        }
        return {};
    }
    // A shortcut key works with the menu open too.
    if (const MenuItem* item = findShortcut(menu_, key))
        return commandEnabled(item->commandCode) ? Outcome{true, item->commandCode} : Outcome{};
    return {};
}

MenuBar::Outcome MenuBar::onMouse(const Event& event)
{
    const Point where = event.mouse.where;
    // Searched from the deepest box down, because later boxes overlap their parents.
    for (std::size_t k = boxes_.size(); k-- > 0;) {
        MenuBox& box = *boxes_[k];
        if (!box.mouseInView(where)) continue;
        const int i = box.itemAt(box.makeLocal(where));
        // A press in a parent box closes the boxes above it, and the parent then takes the press
        // as the deepest one.
        if (event.what == evMouseDown && k + 1 < boxes_.size()) closeBoxes(k + 1);
        // Movement or a release over a parent is ignored while a deeper box is open, so crossing
        // it does not disturb the submenu.
        if (k + 1 != boxes_.size()) return {};
        if (i >= 0 && (event.what & (evMouseDown | evMouseMove))) box.setSelected(i);
        if (event.what == evMouseUp && i >= 0) return choose(i);
        return {};
    }
    if (mouseInView(where)) {
        const int t = titleAt(makeLocal(where).x);
        // Dropping again only for another title, or when no box is open, avoids rebuilding the box
        // on each movement.
        if (t >= 0 && (event.what & (evMouseDown | evMouseMove)) &&
            (t != selectedTitle_ || boxes_.empty()))
            dropTitle(t);
        // Releasing on a submenu title leaves its box open, so both a click and a press, drag and
        // release can be used to choose.
        if (t >= 0 && event.what == evMouseUp && !menu_[static_cast<std::size_t>(t)].isSubmenu())
            return {true, menu_[static_cast<std::size_t>(t)].commandCode};
        return {};
    }
    // A press outside the bar and the boxes cancels the menu; movement or a release there does
    // not.
    if (event.what == evMouseDown) return {true, 0};
    return {};
}

void MenuBar::openBox(const Menu& items, Point where)
{
    // Boxes live in the owner's group, so a bar without an owner shows none.
    if (owner() == nullptr) return;
    auto box = std::make_unique<MenuBox>(items, where, owner()->getExtent());
    owner()->insertView(*box);
    boxes_.push_back(std::move(box));
}

void MenuBar::closeBoxes(std::size_t keep)
{
    while (boxes_.size() > keep) {
        // boxes_ owns the box while the group only refers to it, so it has to leave the group
        // before pop_back destroys it.
        if (Group* o = boxes_.back()->owner()) o->remove(*boxes_.back());
        boxes_.pop_back();
    }
    drawView();
}

} // namespace tv
