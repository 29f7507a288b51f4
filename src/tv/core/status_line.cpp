#include "tv/status_line.h"

namespace tv {

StatusLine::StatusLine(const Rect& bounds, std::vector<StatusDef> defs)
    : View(bounds), defs_(std::move(defs))
{
    options |= ofPreProcess;
    eventMask |= evBroadcast | evMouseUp;
    growMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
    current_ = defFor(hcNoContext);
}

const StatusDef* StatusLine::defFor(HelpCtx ctx) const
{
    for (const StatusDef& d : defs_)
        if (ctx >= d.min && ctx <= d.max) return &d;
    return nullptr;
}

void StatusLine::setDefs(std::vector<StatusDef> defs)
{
    defs_ = std::move(defs);
    current_ = defFor(context_);
    pressed_ = nullptr;
    drawView();
}

void StatusLine::update(HelpCtx ctx)
{
    context_ = ctx;
    const StatusDef* d = defFor(ctx);
    if (d == current_) return;
    current_ = d;
    pressed_ = nullptr;
    drawView();
}

// Each shown item takes its text with one blank on either side.
const StatusItem* StatusLine::itemAt(int x) const
{
    if (current_ == nullptr) return nullptr;
    int col = 0;
    for (const StatusItem& item : current_->items) {
        if (item.text.empty()) continue;
        const int w = hotTextWidth(item.text) + 2;
        if (col + w > size().x) break;
        if (x >= col && x < col + w) return &item;
        col += w;
    }
    return nullptr;
}

void StatusLine::draw(Canvas& canvas)
{
    const std::uint8_t normal = mapColor(apal::menuNormal);
    const std::uint8_t hot = mapColor(apal::menuHot);
    const std::uint8_t sel = mapColor(apal::menuSelected);
    const std::uint8_t selHot = mapColor(apal::menuSelectedHot);
    canvas.fill(getExtent(), ' ', normal);
    if (current_ == nullptr) return;
    int col = 0;
    for (const StatusItem& item : current_->items) {
        if (item.text.empty()) continue;
        const int w = hotTextWidth(item.text) + 2;
        if (col + w > size().x) break;
        const bool isSel = &item == pressed_;
        canvas.fill(col, 0, w, ' ', isSel ? sel : normal);
        canvas.hotText(col + 1, 0, item.text, isSel ? sel : normal, isSel ? selHot : hot);
        col += w;
    }
}

void StatusLine::handleEvent(Event& event)
{
    switch (event.what) {
    case evKeyDown:
        if (current_ == nullptr) return;
        for (const StatusItem& item : current_->items)
            if (item.key != kbNoKey && item.key == event.keyDown.keyCode) {
                const Command c = item.command;
                event = Event::command(c);
                return;
            }
        return;
    case evMouseDown: {
        // The item under the mouse is highlighted while the button is held; releasing over it
        // sends its command.
        Event e = event;
        const StatusItem* item = itemAt(makeLocal(e.mouse.where).x);
        pressed_ = item;
        drawView();
        while (mouseEvent(e, evMouseMove | evMouseAuto)) {
            const Point p = makeLocal(e.mouse.where);
            const StatusItem* now = p.y == 0 ? itemAt(p.x) : nullptr;
            if (now != pressed_) {
                pressed_ = now;
                drawView();
            }
        }
        const Point p = makeLocal(e.mouse.where);
        const StatusItem* released = p.y == 0 ? itemAt(p.x) : nullptr;
        pressed_ = nullptr;
        drawView();
        clearEvent(event);
        if (released != nullptr && released == item && released->command != 0)
            putEvent(Event::command(released->command));
        return;
    }
    case evBroadcast:
        if (event.message.command == cmCommandSetChanged) drawView();
        return;
    default:
        return;
    }
}

} // namespace tv
