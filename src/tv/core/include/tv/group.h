#pragma once
// A view made of views. The order of insertion is the Tab order and the order of the data
// record; the drawing order (front to back) is separate, so that bringing a window to the
// front does not change how Tab walks a dialog.

#include <functional>
#include <memory>
#include <vector>

#include "tv/view.h"

namespace tv {

class Group : public View {
public:
    explicit Group(const Rect& bounds);
    ~Group() override;

    // Inserts a view the group owns; it is drawn in front of the others. Returns the view.
    View* insert(std::unique_ptr<View> view);
    template <class T> T* insert(std::unique_ptr<T> view)
    {
        T* raw = view.get();
        insert(std::unique_ptr<View>(std::move(view)));
        return raw;
    }
    // Inserts a view the caller keeps alive and removes again (a dialog run by execView).
    void insertView(View& view);
    // Takes a view out; returns it when the group owned it.
    std::unique_ptr<View> remove(View& view);
    // Takes a view out and deletes it once the current event has been handled, so that a
    // view may close itself from its own handleEvent.
    void destroy(View& view);

    // Subviews in insertion order.
    const std::vector<View*>& subviews() const { return subviews_; }
    // Subviews from the front to the back.
    const std::vector<View*>& zOrder() const { return zOrder_; }
    View* current() const { return current_; }
    // The topmost visible subview containing a point in the group's coordinates.
    View* viewAt(Point local) const;
    View* firstThat(const std::function<bool(View&)>& test) const;
    void forEach(const std::function<void(View&)>& action) const;

    // Focus: makes `view` the current subview (null: none).
    void setCurrent(View* view);
    // Moves the focus to the next (or previous) selectable, visible, enabled subview in
    // insertion order, wrapping round. Returns false when there is none.
    bool selectNext(bool backwards);
    // Like selectNext, but asks the current view first whether it may lose the focus
    // (valid(cmReleasedFocus)).
    bool focusNext(bool backwards);
    void bringToFront(View& view);

    // Runs `view` modally inside this group: inserts it when needed, selects it, runs its loop
    // and takes it out again. Returns the command that ended it.
    Command execView(View& view);
    Command execute() override;
    void endModal(Command command) override;

    // How the event being handled reached the view (for hot keys of labels and buttons).
    enum class Phase { focused, preProcess, postProcess };
    Phase phase() const { return phase_; }

    void draw(Canvas& canvas) override;
    void handleEvent(Event& event) override;
    void changeBounds(const Rect& bounds) override;
    std::size_t dataSize() const override;
    void getData(DataOut rec) const override;
    void setData(DataIn rec) override;
    bool valid(Command command) override;
    void setState(std::uint16_t flags, bool enable) override;
    HelpCtx getHelpCtx() const override;

protected:
    // Draws the subviews back to front (with their shadows) into the canvas.
    void drawSubviews(Canvas& canvas);
    Command endState_ = 0;

private:
    friend class View;
    void insertPtr(View* view);
    // Takes the pointers out without touching ownership (a view being destroyed).
    void detach(View& view);
    void dispatch(View& view, Event& event, Phase phase);
    bool selectable(const View& v) const;

    std::vector<View*> subviews_;
    std::vector<View*> zOrder_;
    std::vector<std::unique_ptr<View>> owned_;
    View* current_ = nullptr;
    Phase phase_ = Phase::focused;
};

} // namespace tv
