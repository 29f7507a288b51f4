#pragma once
// A scroll bar: an arrow at each end, the track between them and the thumb that shows the
// value. It is vertical when one column wide, horizontal otherwise. A click on an arrow steps
// by the arrow step, a click on the track beside the thumb by a page, and dragging the thumb
// sets the value. With handleKeyboard it also takes the keys (Up, Down, PgUp, PgDn,
// Ctrl-PgUp, Ctrl-PgDn when vertical; Left, Right, Ctrl-Left, Ctrl-Right, Home, End when
// horizontal) that nobody before it used.
//
// It tells its owner with broadcasts: cmScrollBarClicked when the mouse goes down on it, and
// cmScrollBarChanged when its value changed.

#include "tv/scroll_range.h"
#include "tv/view.h"

namespace tv {

class ScrollBar : public View {
public:
    explicit ScrollBar(const Rect& bounds);

    bool vertical() const { return size().x == 1; }
    int value() const { return range_.value(); }
    int minValue() const { return range_.min(); }
    int maxValue() const { return range_.max(); }
    int pageStep() const { return range_.pageStep(); }
    int arrowStep() const { return range_.arrowStep(); }

    void setParams(int value, int min, int max, int pageStep, int arrowStep);
    void setValue(int value);
    void setRange(int min, int max);
    void setSteps(int pageStep, int arrowStep);
    void handleKeyboard(bool on);

    void draw(Canvas& canvas) override;
    void handleEvent(Event& event) override;

protected:
    // Called after the value changed; tells the owner.
    virtual void scrollDraw();

private:
    enum class Part { arrowBack, pageBack, thumb, pageForward, arrowForward };
    int length() const { return vertical() ? size().y : size().x; }
    int along(Point local) const { return vertical() ? local.y : local.x; }
    Part partAt(int cell) const;
    int stepOf(Part part) const;
    bool handleKey(KeyCode key);
    void changeTo(int value);

    ScrollRange range_;
};

} // namespace tv
