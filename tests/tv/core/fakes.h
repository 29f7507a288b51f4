#pragma once
// Small stand-ins for controls, so that the core is tested on its own: a text field with a
// data record and a validity switch, a button that answers the default broadcast, and an
// application with a menu bar and status lines described as data.

#include <string>
#include <vector>

#include "tv/application.h"
#include "tv/data_record.h"
#include "tv/menu_bar.h"
#include "tv/scripted_terminal.h"
#include "tv/status_line.h"
#include "tv/view.h"

namespace tv::test {

class Field : public View {
public:
    Field(const Rect& r, std::size_t maxLen) : View(r), maxLen_(maxLen)
    {
        options |= ofSelectable;
        eventMask |= evBroadcast;
    }

    std::string text;
    bool ok = true;
    int validCalls = 0;
    std::vector<Command> broadcasts;

    std::size_t dataSize() const override { return maxLen_ + 1; }
    void getData(DataOut rec) const override { putShortString(rec, 0, text, maxLen_); }
    void setData(DataIn rec) override { text = getShortString(rec, 0, maxLen_); }
    // Like an input line with a validator: a refusal selects the field.
    bool valid(Command c) override
    {
        if (c == cmCancel || c == cmReleasedFocus || c == cmValid) return true;
        ++validCalls;
        if (!ok) select();
        return ok;
    }
    void handleEvent(Event& e) override
    {
        View::handleEvent(e);
        if (e.what == evBroadcast) broadcasts.push_back(e.message.command);
        if (e.what == evKeyDown && getState(sfFocused) && e.keyDown.scanCode() == 0 &&
            e.keyDown.charCode() >= ' ') {
            text += static_cast<char>(e.keyDown.charCode());
            drawView();
            clearEvent(e);
        }
    }
    void draw(Canvas& c) override
    {
        c.fill(getExtent(), ' ', 0x1F);
        c.text(0, 0, text, 0x1F);
    }

private:
    std::size_t maxLen_;
};

class Button : public View {
public:
    Button(const Rect& r, Command cmd, bool isDefault) : View(r), command_(cmd), default_(isDefault)
    {
        options |= ofSelectable | ofFirstClick;
        eventMask |= evBroadcast;
    }
    void handleEvent(Event& e) override
    {
        View::handleEvent(e);
        const bool press =
            (e.what == evBroadcast && e.message.command == cmDefault && default_) ||
            (e.what == evKeyDown && e.keyDown.keyCode == kbSpace && getState(sfFocused)) ||
            e.what == evMouseDown;
        if (press) {
            putEvent(Event::command(command_));
            clearEvent(e);
        }
    }

private:
    Command command_;
    bool default_;
};

inline constexpr Command cmTestA = 200, cmTestB = 201, cmTestC = 202, cmTestD = 203;

class TestApp : public Application {
public:
    explicit TestApp(Terminal& t) : Application(t) { initScreen(); }

    std::vector<Command> commands; // commands that reached the application unhandled

    std::unique_ptr<MenuBar> initMenuBar(const Rect& r) override
    {
        r_ = r;
        return std::make_unique<MenuBar>(
            Rect(r.a.x, r.a.y, r.b.x, r.a.y + 1),
            Menu{
                MenuItem::submenu(
                    "~F~ile", 9,
                    {MenuItem::command("~O~pen...", "F3", kbF3, cmTestA, 10),
                     MenuItem::command("~N~ew", cmTestB, 11), MenuItem::separator(),
                     MenuItem::submenu("~E~xport", 17,
                                       {MenuItem::command("~I~nroads...", cmTestD, 19)}),
                     MenuItem::command("E~x~it", "Alt-X", kbAltX, cmQuit, hcExit)}),
                MenuItem::submenu("~E~dit", 24,
                                  {MenuItem::command("~A~lignment...", "F4", kbF4, cmTestC, 25)})});
    }
    std::unique_ptr<StatusLine> initStatusLine(const Rect& r) override
    {
        return std::make_unique<StatusLine>(
            r, std::vector<StatusDef>{{0,
                                       0,
                                       {{"~Alt-X~ Exit", kbAltX, cmQuit},
                                        {"~F1~ Help", kbF1, cmHelp},
                                        {"~F4~ Edit Alignment", kbF4, cmTestC},
                                        {"~F10~ Menu", kbF10, cmMenu}}},
                                      {65000, 65000, {{"", kbNoKey, cmHelp}}},
                                      {0, 0xFFFF, {{"~F1~ Help", kbF1, cmHelp}}}});
    }
    // As the real program does: clicks of any but the left button alone are dropped.
    void getEvent(Event& e) override
    {
        Application::getEvent(e);
        if (e.what == evMouseDown && e.mouse.buttons != mbLeftButton) e.what = evNothing;
    }
    void handleEvent(Event& e) override
    {
        Application::handleEvent(e);
        if (e.what == evCommand) {
            commands.push_back(e.message.command);
            clearEvent(e);
        }
    }

private:
    Rect r_;
};

} // namespace tv::test
