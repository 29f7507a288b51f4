#include "tv/view.h"

#include "tv/group.h"
#include "tv/program.h"

namespace tv {

View::View(const Rect& bounds) : origin_(bounds.a), size_(bounds.size()) {}

View::~View()
{
    // A view destroyed while still inserted (a dialog on the stack whose modal run was left
    // by an exception) takes itself out, so that its owner keeps no dangling pointer.
    if (owner_ != nullptr) owner_->detach(*this);
}

void View::changeBounds(const Rect& bounds)
{
    origin_ = bounds.a;
    size_ = bounds.size();
    drawView();
}

void View::moveTo(Point p)
{
    changeBounds({p, p + size_});
}

void View::growTo(Point s)
{
    changeBounds({origin_, origin_ + s});
}

Point View::makeGlobal(Point local) const
{
    Point p = local + origin_;
    for (const Group* o = owner_; o != nullptr; o = o->owner())
        p += o->origin();
    return p;
}

Point View::makeLocal(Point global) const
{
    return global - makeGlobal({0, 0});
}

bool View::mouseInView(Point global) const
{
    return getExtent().contains(makeLocal(global));
}

void View::center()
{
    if (owner_ == nullptr) return;
    Point p = origin_;
    if (options & ofCenterX) p.x = (owner_->size().x - size_.x) / 2;
    if (options & ofCenterY) p.y = (owner_->size().y - size_.y) / 2;
    origin_ = p;
}

void View::draw(Canvas& canvas)
{
    canvas.fill(getExtent(), ' ', mapColor(1));
}

void View::drawView()
{
    if (Program* p = program()) p->invalidate();
}

std::uint8_t View::mapColor(std::uint8_t index) const
{
    const View* top = this;
    for (const View* v = this; v != nullptr; v = v->owner_) {
        top = v;
        const Palette pal = v->getPalette();
        if (pal.empty()) continue;
        if (index == 0 || index > pal.size()) return errorAttr;
        index = pal[index - 1];
    }
    // A view that is not (yet) in a program maps through the colour application palette,
    // so that views drawn on their own in tests look as they will on the desktop.
    if (dynamic_cast<const Program*>(top) == nullptr) {
        const Palette app = appPalette(ScreenMode::color);
        if (index == 0 || index > app.size()) return errorAttr;
        index = app[index - 1];
    }
    return index;
}

void View::handleEvent(Event& event)
{
    if (event.what != evMouseDown) return;
    if (getState(sfSelected) || getState(sfDisabled) || !(options & ofSelectable)) return;
    select();
    if (!getState(sfSelected) || !(options & ofFirstClick)) clearEvent(event);
}

void View::getEvent(Event& event)
{
    if (owner_ != nullptr)
        owner_->getEvent(event);
    else
        event.what = evNothing;
}

void View::putEvent(const Event& event)
{
    if (owner_ != nullptr) owner_->putEvent(event);
}

void View::clearEvent(Event& event)
{
    event.what = evNothing;
    event.message.infoPtr = this;
}

void View::eventError(Event& event)
{
    if (owner_ != nullptr) owner_->eventError(event);
}

bool View::mouseEvent(Event& event, EventType mask)
{
    do {
        getEvent(event);
    } while (!(event.what & (mask | evMouseUp)));
    return event.what != evMouseUp;
}

void View::getData(DataOut) const {}

void View::setData(DataIn) {}

bool View::valid(Command)
{
    return true;
}

void View::setState(std::uint16_t flags, bool enable)
{
    const std::uint16_t before = state_;
    if (enable)
        state_ |= flags;
    else
        state_ &= static_cast<std::uint16_t>(~flags);
    if (before == state_) return;
    drawView();
    if (owner_ == nullptr) return;
    if ((flags & sfVisible) != 0) {
        if (!enable && owner_->current() == this) {
            if (!owner_->selectNext(false)) owner_->setCurrent(nullptr);
        } else if (enable && owner_->current() == nullptr && (options & ofSelectable)) {
            owner_->setCurrent(this);
        }
    }
    if ((flags & sfFocused) != 0)
        message(owner_, evBroadcast, enable ? cmReceivedFocus : cmReleasedFocus, this);
}

HelpCtx View::getHelpCtx() const
{
    return helpCtx;
}

void View::hide()
{
    if (getState(sfVisible)) setState(sfVisible, false);
}

void View::show()
{
    if (!getState(sfVisible)) setState(sfVisible, true);
}

bool View::exposed() const
{
    for (const View* v = this; v != nullptr; v = v->owner_)
        if (!v->getState(sfVisible)) return false;
    return true;
}

void View::select()
{
    if (!(options & ofSelectable) || owner_ == nullptr) return;
    if (options & ofTopSelect) makeFirst();
    owner_->setCurrent(this);
}

void View::makeFirst()
{
    if (owner_ != nullptr) owner_->bringToFront(*this);
}

void View::setCursor(int x, int y)
{
    cursor_ = {x, y};
    drawView();
}

Command View::execute()
{
    return cmCancel;
}

void View::endModal(Command command)
{
    if (owner_ != nullptr) owner_->endModal(command);
}

Program* View::program() const
{
    return dynamic_cast<Program*>(const_cast<View*>(topOwner()));
}

const View* View::topOwner() const
{
    const View* v = this;
    while (v->owner_ != nullptr)
        v = v->owner_;
    return v;
}

View* message(View* receiver, EventType what, Command command, void* infoPtr)
{
    if (receiver == nullptr) return nullptr;
    Event e;
    e.what = what;
    e.message.command = command;
    e.message.infoPtr = infoPtr;
    receiver->handleEvent(e);
    if (e.what == evNothing) return static_cast<View*>(e.message.infoPtr);
    return nullptr;
}

} // namespace tv
