/*
 * Shows one menu level as a framed box and maps mouse positions back to its items. The constructor
 * sizes the box, moves it inside the limits and selects the first item that is not a separator;
 * setSelected then moves the highlight and redraws. The menu is held by pointer, so it must
 * outlive the box and stay in place. Item i is on row i + 1 in both draw and itemAt.
 */
#include "tv/menu_box.h"

#include <algorithm>

#include "tv/command_set.h"

namespace tv {

// A box line: border, a blank, the text, at least two blanks, the key text (or the submenu
// mark), a blank, border.
Point MenuBox::sizeFor(const Menu& menu)
{
    // A minimum width between the borders, for menus with short texts or only separators.
    int inner = 10;
    for (const MenuItem& item : menu) {
        if (item.isSeparator()) continue;
        int w = hotTextWidth(item.text) + 2;
        if (item.isSubmenu())
            w += 3;
        else if (!item.keyText.empty())
            w += static_cast<int>(item.keyText.size()) + 3;
        // A text of width 4 with a two-character key text gives 4 + 2 + 2 + 3 + 1 = 12, so the box
        // is 14 wide.
        inner = std::max(inner, w + 1);
    }
    return {inner + 2, static_cast<int>(menu.size()) + 2};
}

MenuBox::MenuBox(const Menu& menu, Point where, const Rect& limits)
    : View(Rect(where, where + sizeFor(menu))), menu_(&menu)
{
    Rect r = getBounds();
    // The right edge is corrected before the left, so a box wider than the limits keeps its left
    // side visible; rows work alike. With a limit of 80, a box from 75 to 89 moves to 66.
    if (r.b.x > limits.b.x) r.move(limits.b.x - r.b.x, 0);
    if (r.a.x < limits.a.x) r.move(limits.a.x - r.a.x, 0);
    if (r.b.y > limits.b.y) r.move(0, limits.b.y - r.b.y);
    if (r.a.y < limits.a.y) r.move(0, limits.a.y - r.a.y);
    changeBounds(r);
    setState(sfShadow, true);
    for (std::size_t i = 0; i < menu.size(); ++i)
        if (!menu[i].isSeparator()) {
            selected_ = static_cast<int>(i);
            break;
        }
}

void MenuBox::setSelected(int index)
{
    // The index is stored unchecked; callers pass an item of this menu.
    selected_ = index;
    drawView();
}

int MenuBox::itemAt(Point local) const
{
    const int i = local.y - 1;
    // The borders and rows past the last item hit nothing, and neither does a separator.
    if (local.x < 1 || local.x >= size().x - 1 || i < 0 || i >= static_cast<int>(menu_->size()))
        return -1;
    return (*menu_)[static_cast<std::size_t>(i)].isSeparator() ? -1 : i;
}

void MenuBox::draw(Canvas& canvas)
{
    const std::uint8_t normal = mapColor(apal::menuNormal);
    const std::uint8_t hot = mapColor(apal::menuHot);
    const std::uint8_t sel = mapColor(apal::menuSelected);
    const std::uint8_t selHot = mapColor(apal::menuSelectedHot);
    const std::uint8_t dim = mapColor(apal::menuDisabled);
    const std::uint8_t selDim = mapColor(apal::menuSelectedDisabled);
    const int w = size().x;
    const int h = size().y;
    canvas.fill(getExtent(), ' ', normal);
    canvas.put(0, 0, glyph::topLeft, normal);
    canvas.fill(1, 0, w - 2, glyph::hLine, normal);
    canvas.put(w - 1, 0, glyph::topRight, normal);
    canvas.put(0, h - 1, glyph::bottomLeft, normal);
    canvas.fill(1, h - 1, w - 2, glyph::hLine, normal);
    canvas.put(w - 1, h - 1, glyph::bottomRight, normal);
    for (int i = 0; i < static_cast<int>(menu_->size()); ++i) {
        const MenuItem& item = (*menu_)[static_cast<std::size_t>(i)];
        const int y = i + 1;
        if (item.isSeparator()) {
            canvas.put(0, y, glyph::teeLeft, normal);
            canvas.fill(1, y, w - 2, glyph::hLine, normal);
            canvas.put(w - 1, y, glyph::teeRight, normal);
            continue;
        }
        const bool isSel = i == selected_;
        // A disabled command keeps its place and its hot letter, dimmed.
        const bool enabled = item.isSubmenu() || commandEnabled(item.commandCode);
        const std::uint8_t a = enabled ? (isSel ? sel : normal) : (isSel ? selDim : dim);
        canvas.put(0, y, glyph::vLine, normal);
        canvas.put(w - 1, y, glyph::vLine, normal);
        canvas.fill(1, y, w - 2, ' ', a);
        // The width limit w - 4 leaves out the border and one blank on each side.
        canvas.hotText(2, y, item.text, a, !enabled ? a : isSel ? selHot : hot, w - 4);
        if (item.isSubmenu())
            canvas.put(w - 3, y, glyph::arrowRight, a);
        else if (!item.keyText.empty())
            canvas.text(w - 2 - static_cast<int>(item.keyText.size()), y, item.keyText, a);
    }
}

} // namespace tv
