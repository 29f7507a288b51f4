#pragma once
// The menu bar on the top line. With the menu closed it turns shortcut keys into commands,
// opens on F10 (or the cmMenu command) and on Alt with the hot letter of a title, and on a
// mouse click. Open, it runs its own modal loop: Left and Right between titles, Up and Down
// in a box, Enter or a hot letter chooses, Esc closes one level; the chosen command is put
// as a command event. The help context while it is open is that of the highlighted item.

#include <memory>
#include <vector>

#include "tv/menu.h"
#include "tv/view.h"

namespace tv {

class MenuBox;

class MenuBar : public View {
public:
    MenuBar(const Rect& bounds, Menu menu);
    ~MenuBar() override;

    const Menu& menu() const { return menu_; }
    // Replaces the menu (items that change during the run); only while the menu is closed.
    void setMenu(Menu menu);
    // The highlighted title while the menu is open, -1 when closed.
    int selectedTitle() const { return selectedTitle_; }
    bool isOpen() const { return selectedTitle_ >= 0; }
    // The x column where a title starts on the bar, and the title at a column (-1: none).
    int titleColumn(int index) const;
    int titleAt(int x) const;

    void draw(Canvas& canvas) override;
    void handleEvent(Event& event) override;
    HelpCtx getHelpCtx() const override;
    // The open-menu loop; returns the chosen command or 0.
    Command execute() override;

    // Opens the menu at a title (dropped down or only highlighted) and runs it; a chosen
    // command is put as an event.
    void open(int title, bool dropDown);

    // The open boxes, outermost first (for tests and the help context).
    const std::vector<std::unique_ptr<MenuBox>>& boxes() const { return boxes_; }

private:
    // How an input step of the open menu ended: go on, leave, or leave with a command.
    struct Outcome {
        bool done = false;
        Command command = 0;
    };
    Command runMenu(int title, bool dropDown, const Event* firstMouse);
    Outcome onKey(const Event& event);
    Outcome onMouse(const Event& event);
    Outcome choose(int index);
    void dropTitle(int title);
    void closeBoxes(std::size_t keep);
    void openBox(const Menu& items, Point where);

    Menu menu_;
    int selectedTitle_ = -1;
    std::vector<std::unique_ptr<MenuBox>> boxes_;
    // What execute() starts with (set by open()).
    int startTitle_ = 0;
    bool startDrop_ = false;
    const Event* startMouse_ = nullptr;
};

} // namespace tv
