#include "tv/history_button.h"

#include "tv/desktop.h"
#include "tv/dialog.h"
#include "tv/history_lists.h"
#include "tv/input_line.h"
#include "tv/list_box.h"
#include "tv/program.h"
#include "tv/scroll_bar.h"

namespace tv {

namespace {

// The list that drops down under the input line.
class HistoryPopup : public Dialog {
public:
    HistoryPopup(const Rect& bounds, std::vector<std::string> items) : Dialog(bounds, {})
    {
        flags = 0; // neither moved nor closed by the mouse
        // The scroll bar stands on the right edge of the frame, and only when the list is
        // longer than the window (a bar one or two cells long would show no thumb).
        ScrollBar* bar = nullptr;
        if (static_cast<int>(items.size()) > size().y - 2)
            bar =
                insert(std::make_unique<ScrollBar>(Rect(size().x - 1, 1, size().x, size().y - 1)));
        list_ = insert(std::make_unique<ListBox>(Rect(1, 1, size().x - 1, size().y - 1), bar));
        list_->newList(std::move(items));
        list_->select();
    }

    int chosen() const { return list_->focused(); }

    void handleEvent(Event& event) override
    {
        if (event.what == evKeyDown && event.keyDown.keyCode == kbEnter) {
            clearEvent(event);
            endModal(cmOK);
            return;
        }
        if (event.what == evBroadcast && event.message.command == cmListItemSelected) {
            clearEvent(event);
            endModal(cmOK);
            return;
        }
        // A click outside the list closes it, as a menu would.
        if (event.what == evMouseDown && !mouseInView(event.mouse.where)) {
            clearEvent(event);
            endModal(cmCancel);
            return;
        }
        Dialog::handleEvent(event);
    }

private:
    ListBox* list_ = nullptr;
};

} // namespace

HistoryButton::HistoryButton(const Rect& bounds, InputLine* link, int historyId)
    : View(bounds), link_(link), historyId_(historyId)
{
    options |= ofPostProcess;
}

void HistoryButton::draw(Canvas& canvas)
{
    const std::uint8_t sides = mapColor(dpal::historySides);
    const std::uint8_t arrow = mapColor(dpal::historyButton);
    canvas.put(0, 0, 0xDE, sides); // right half block
    canvas.put(1, 0, glyph::arrowDown, arrow);
    canvas.put(2, 0, 0xDD, sides); // left half block
}

bool HistoryButton::openList()
{
    Program* program = Program::current();
    if (program == nullptr || owner() == nullptr || link_ == nullptr) return false;
    // A text the line cannot hold whole is not offered: cut, it would be another text.
    std::vector<std::string> items;
    for (const std::string& item : historyLists().items(historyId_))
        if (item.size() <= static_cast<std::size_t>(link_->maxLen())) items.push_back(item);
    if (items.empty()) return false;
    // Below the input line, as wide as it and the button, within the desktop.
    Group* desk = program->desktop() ? static_cast<Group*>(program->desktop()) : program;
    const Point lineAt = desk->makeLocal(link_->makeGlobal({0, 0}));
    const int height = std::min(static_cast<int>(items.size()) + 2, 9);
    Rect r(lineAt.x - 1, lineAt.y + 1, lineAt.x + link_->size().x + size().x + 1,
           lineAt.y + 1 + height);
    if (r.b.y > desk->size().y) r.move(0, desk->size().y - r.b.y);
    HistoryPopup popup(r, items);
    link_->select();
    if (program->execView(popup) != cmOK || popup.chosen() < 0) return false;
    link_->setText(items[static_cast<std::size_t>(popup.chosen())]);
    link_->select();
    link_->drawView();
    return true;
}

void HistoryButton::handleEvent(Event& event)
{
    View::handleEvent(event);
    const bool clicked = event.what == evMouseDown;
    const bool downKey = event.what == evKeyDown && event.keyDown.keyCode == kbDown &&
                         link_ != nullptr && link_->getState(sfFocused);
    if (!clicked && !downKey) return;
    clearEvent(event);
    openList();
}

} // namespace tv
