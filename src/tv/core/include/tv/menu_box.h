#pragma once
// A dropped-down menu: a framed box of items with their key texts, one of them highlighted.
// The menu bar creates and places it; the box only draws and tells which item a point hits.

#include "tv/menu.h"
#include "tv/view.h"

namespace tv {

class MenuBox : public View {
public:
    // A box for `menu` whose top-left corner is at `where` (owner coordinates), moved left or
    // up as needed to fit inside `limits`.
    MenuBox(const Menu& menu, Point where, const Rect& limits);

    const Menu& menu() const { return *menu_; }
    int selected() const { return selected_; }
    void setSelected(int index);
    // The item at a point in the box's own coordinates, or -1.
    int itemAt(Point local) const;
    // The box size a menu needs.
    static Point sizeFor(const Menu& menu);

    void draw(Canvas& canvas) override;

private:
    const Menu* menu_;
    int selected_ = -1;
};

} // namespace tv
