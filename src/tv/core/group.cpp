#include "tv/group.h"

#include <algorithm>
#include <stdexcept>

#include "tv/program.h"

namespace tv {

Group::Group(const Rect& bounds) : View(bounds) {}

Group::~Group()
{
    for (View* v : subviews_)
        v->owner_ = nullptr;
    current_ = nullptr;
    subviews_.clear();
    zOrder_.clear();
    owned_.clear();
}

View* Group::insert(std::unique_ptr<View> view)
{
    View* raw = view.get();
    if (raw == nullptr) return nullptr;
    owned_.push_back(std::move(view));
    insertPtr(raw);
    return raw;
}

void Group::insertView(View& view)
{
    insertPtr(&view);
}

void Group::insertPtr(View* view)
{
    if (view->owner_ != nullptr) throw std::logic_error("view is already inserted");
    view->owner_ = this;
    subviews_.push_back(view);
    zOrder_.insert(zOrder_.begin(), view);
    if (view->options & ofCentered) view->center();
    if (getState(sfActive)) view->setState(sfActive, true);
    if (current_ == nullptr && selectable(*view)) setCurrent(view);
    drawView();
}

void Group::detach(View& view)
{
    if (current_ == &view) current_ = nullptr;
    std::erase(subviews_, &view);
    std::erase(zOrder_, &view);
    view.owner_ = nullptr;
}

std::unique_ptr<View> Group::remove(View& view)
{
    if (view.owner_ != this) return nullptr;
    const bool wasCurrent = current_ == &view;
    if (wasCurrent) setCurrent(nullptr);
    detach(view);
    drawView();
    if (wasCurrent) {
        for (View* v : zOrder_)
            if (selectable(*v)) {
                setCurrent(v);
                break;
            }
    }
    for (auto it = owned_.begin(); it != owned_.end(); ++it)
        if (it->get() == &view) {
            std::unique_ptr<View> mine = std::move(*it);
            owned_.erase(it);
            return mine;
        }
    return nullptr;
}

void Group::destroy(View& view)
{
    std::unique_ptr<View> mine = remove(view);
    if (!mine) return;
    if (Program* p = program()) p->deferDelete(std::move(mine));
    // Outside a program nothing is running an event through the view: delete it now.
}

View* Group::viewAt(Point local) const
{
    for (View* v : zOrder_)
        if (v->visible() && v->getBounds().contains(local)) return v;
    return nullptr;
}

View* Group::firstThat(const std::function<bool(View&)>& test) const
{
    for (View* v : subviews_)
        if (test(*v)) return v;
    return nullptr;
}

void Group::forEach(const std::function<void(View&)>& action) const
{
    const std::vector<View*> copy = subviews_;
    for (View* v : copy)
        action(*v);
}

bool Group::selectable(const View& v) const
{
    return (v.options & ofSelectable) && v.visible() && !v.getState(sfDisabled);
}

void Group::setCurrent(View* view)
{
    if (current_ == view) return;
    View* old = current_;
    if (old != nullptr) {
        if (getState(sfFocused)) old->setState(sfFocused, false);
        old->setState(sfSelected, false);
    }
    current_ = view;
    if (view != nullptr) {
        view->setState(sfSelected, true);
        if (getState(sfFocused)) view->setState(sfFocused, true);
    }
}

bool Group::selectNext(bool backwards)
{
    const auto n = static_cast<int>(subviews_.size());
    if (n == 0) return false;
    int start = -1;
    for (int i = 0; i < n; ++i)
        if (subviews_[static_cast<std::size_t>(i)] == current_) start = i;
    if (start < 0) start = backwards ? 0 : n - 1;
    for (int step = 1; step <= n; ++step) {
        const int i = ((backwards ? start - step : start + step) % n + n) % n;
        View* v = subviews_[static_cast<std::size_t>(i)];
        if (selectable(*v)) {
            if (v != current_) {
                if (v->options & ofTopSelect) bringToFront(*v);
                setCurrent(v);
            }
            return true;
        }
    }
    return false;
}

bool Group::focusNext(bool backwards)
{
    if (current_ != nullptr && !current_->valid(cmReleasedFocus)) return false;
    return selectNext(backwards);
}

void Group::bringToFront(View& view)
{
    const auto it = std::find(zOrder_.begin(), zOrder_.end(), &view);
    if (it == zOrder_.end() || it == zOrder_.begin()) return;
    zOrder_.erase(it);
    zOrder_.insert(zOrder_.begin(), &view);
    drawView();
}

Command Group::execView(View& view)
{
    const bool insertHere = view.owner_ != this;
    if (insertHere) insertView(view);
    View* saveCurrent = current_;
    const std::uint16_t saveOptions = view.options;
    // A modal view takes the focus even when it is not selectable among its siblings.
    view.options |= ofSelectable;
    view.setState(sfModal, true);
    // A view inserted here is in front already; one that was there before keeps its place
    // (the menu bar must not come in front of the views that cover the end of its line).
    if (!insertHere && (view.options & ofTopSelect)) bringToFront(view);
    setCurrent(&view);

    struct Restore {
        Group& g;
        View& v;
        View* saveCurrent;
        std::uint16_t saveOptions;
        bool inserted;
        ~Restore()
        {
            v.setState(sfModal, false);
            v.options = saveOptions;
            if (inserted) g.remove(v);
            const auto& subs = g.subviews();
            if (saveCurrent != nullptr &&
                std::find(subs.begin(), subs.end(), saveCurrent) != subs.end())
                g.setCurrent(saveCurrent);
        }
    } restore{*this, view, saveCurrent, saveOptions, insertHere};
    return view.execute();
}

Command Group::execute()
{
    do {
        endState_ = 0;
        do {
            Event e;
            getEvent(e);
            handleEvent(e);
            if (e.what != evNothing) eventError(e);
        } while (endState_ == 0);
    } while (!valid(endState_));
    return endState_;
}

void Group::endModal(Command command)
{
    if (getState(sfModal))
        endState_ = command;
    else
        View::endModal(command);
}

void Group::dispatch(View& view, Event& event, Phase phase)
{
    if (event.what == evNothing) return;
    if (view.getState(sfDisabled) && (event.what & (positionalEvents | focusedEvents))) return;
    if (!(view.eventMask & event.what)) return;
    phase_ = phase;
    view.handleEvent(event);
}

void Group::handleEvent(Event& event)
{
    View::handleEvent(event);
    if (event.what == evNothing) return;
    const std::vector<View*> views = subviews_;
    if (event.what & focusedEvents) {
        for (View* v : views)
            if (v->options & ofPreProcess) dispatch(*v, event, Phase::preProcess);
        if (current_ != nullptr) dispatch(*current_, event, Phase::focused);
        for (View* v : views)
            if (v->options & ofPostProcess) dispatch(*v, event, Phase::postProcess);
    } else if (event.what & positionalEvents) {
        if (View* v = viewAt(makeLocal(event.mouse.where))) dispatch(*v, event, Phase::focused);
    } else {
        for (View* v : views)
            dispatch(*v, event, Phase::focused);
    }
    phase_ = Phase::focused;
}

void Group::changeBounds(const Rect& bounds)
{
    const Point d = bounds.size() - size();
    View::changeBounds(bounds);
    if (d == Point{}) return;
    for (View* v : subviews_) {
        Rect r = v->getBounds();
        if (v->growMode & gfGrowLoX) r.a.x += d.x;
        if (v->growMode & gfGrowLoY) r.a.y += d.y;
        if (v->growMode & gfGrowHiX) r.b.x += d.x;
        if (v->growMode & gfGrowHiY) r.b.y += d.y;
        if (v->options & ofCenterX) r.move((bounds.width() - r.width()) / 2 - r.a.x, 0);
        if (v->options & ofCenterY) r.move(0, (bounds.height() - r.height()) / 2 - r.a.y);
        v->changeBounds(r);
    }
}

std::size_t Group::dataSize() const
{
    std::size_t n = 0;
    for (const View* v : subviews_)
        n += v->dataSize();
    return n;
}

void Group::getData(DataOut rec) const
{
    if (rec.size() < dataSize()) throw std::out_of_range("data record smaller than the dialog's");
    std::size_t offset = 0;
    for (const View* v : subviews_) {
        const std::size_t n = v->dataSize();
        v->getData(rec.subspan(offset, n));
        offset += n;
    }
}

void Group::setData(DataIn rec)
{
    if (rec.size() < dataSize()) throw std::out_of_range("data record smaller than the dialog's");
    std::size_t offset = 0;
    for (View* v : subviews_) {
        const std::size_t n = v->dataSize();
        v->setData(rec.subspan(offset, n));
        offset += n;
    }
}

bool Group::valid(Command command)
{
    if (command == cmReleasedFocus) return current_ == nullptr || current_->valid(command);
    const std::vector<View*> views = subviews_;
    for (View* v : views)
        if (!v->valid(command)) return false;
    return true;
}

void Group::setState(std::uint16_t flags, bool enable)
{
    View::setState(flags, enable);
    if (flags & (sfActive | sfDragging)) {
        const auto f = static_cast<std::uint16_t>(flags & (sfActive | sfDragging));
        for (View* v : subviews_)
            v->setState(f, enable);
    }
    if ((flags & sfFocused) && current_ != nullptr) current_->setState(sfFocused, enable);
}

HelpCtx Group::getHelpCtx() const
{
    HelpCtx h = current_ != nullptr ? current_->getHelpCtx() : hcNoContext;
    return h == hcNoContext ? helpCtx : h;
}

void Group::draw(Canvas& canvas)
{
    drawSubviews(canvas);
}

void Group::drawSubviews(Canvas& canvas)
{
    const Program* p = program();
    const std::uint8_t shade =
        p != nullptr && p->screenMode() == ScreenMode::monochrome ? std::uint8_t{0x07} : shadowAttr;
    for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it) {
        View* v = *it;
        if (!v->visible()) continue;
        const Rect b = v->getBounds();
        Canvas sub = canvas.sub(b);
        v->draw(sub);
        if (!v->getState(sfShadow)) continue;
        // The shadow darkens what lies under it and keeps its characters.
        const Rect right(b.b.x, b.a.y + shadowSize.y, b.b.x + shadowSize.x, b.b.y + shadowSize.y);
        const Rect below(b.a.x + shadowSize.x, b.b.y, b.b.x, b.b.y + shadowSize.y);
        for (const Rect& r : {right, below})
            for (int y = r.a.y; y < r.b.y; ++y)
                for (int x = r.a.x; x < r.b.x; ++x)
                    if (canvas.visible(x, y)) canvas.setAttr(x, y, shade);
    }
}

} // namespace tv
