// A small program on our framework, driven through a real terminal by demo_test.sh: it opens
// one dialog with an input line, an integer field, radio buttons, check boxes, a list box and
// buttons, and after the dialog shows what it returned in a window on the desktop. F2 opens
// the dialog again; a double click on a row of the list accepts it too. The File menu runs
// the dialog, the command shell, and Exit. Alt-X ends it.

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tv/application.h"
#include "tv/button.h"
#include "tv/check_boxes.h"
#include "tv/data_record.h"
#include "tv/desktop.h"
#include "tv/dialog.h"
#include "tv/dos_shell.h"
#include "tv/input_line.h"
#include "tv/label.h"
#include "tv/list_box.h"
#include "tv/menu_bar.h"
#include "tv/ncurses_terminal.h"
#include "tv/radio_buttons.h"
#include "tv/range_validator.h"
#include "tv/scroll_bar.h"
#include "tv/static_text.h"
#include "tv/status_line.h"
#include "tv/window.h"

namespace {

using namespace tv;

constexpr Command cmShowDialog = 100;

const std::vector<std::string> speeds = {"20", "25", "30", "35", "40", "45",
                                         "50", "55", "60", "65", "70", "NA"};
const std::vector<std::string> optionNames = {"~P~C, PI and PT", "~M~ax. and Min.",
                                              "Listed ~R~ange", "Curve ~D~ata"};

// The data record of the dialog: name (string of at most 20), count (string of at most 3),
// speed index and option bits (16-bit each).
constexpr std::size_t nameMax = 20, countMax = 3;
constexpr std::size_t countAt = nameMax + 1, speedAt = countAt + countMax + 1,
                      optionsAt = speedAt + 2;
constexpr std::size_t recordSize = optionsAt + 2;

class DemoApp : public Application {
public:
    explicit DemoApp(Terminal& terminal) : Application(terminal) { initScreen(); }

    std::unique_ptr<MenuBar> initMenuBar(const Rect& r) override
    {
        return std::make_unique<MenuBar>(
            r, Menu{MenuItem::submenu(
                   "~F~ile", hcNoContext,
                   {MenuItem::command("~D~ialog", "F2", kbF2, cmShowDialog, 0),
                    MenuItem::command("~S~hell", cmDosShell, hcDosShell), MenuItem::separator(),
                    MenuItem::command("E~x~it", "Alt-X", kbAltX, cmQuit, hcExit)})});
    }

    std::unique_ptr<StatusLine> initStatusLine(const Rect& r) override
    {
        return std::make_unique<StatusLine>(
            r, std::vector<StatusDef>{{0,
                                       0xFFFF,
                                       {{"~Alt-X~ Exit", kbAltX, cmQuit},
                                        {"~F2~ Dialog", kbF2, cmShowDialog},
                                        {"", kbF10, cmMenu}}}});
    }

    void handleEvent(Event& event) override
    {
        Application::handleEvent(event);
        if (event.what == evCommand && event.message.command == cmShowDialog) {
            showDialog();
            clearEvent(event);
        }
    }

    void dosShell() override { runDosShell(*this); }

private:
    void showDialog();
    void showResult(Command ended, const std::vector<std::uint8_t>& rec, const std::string& item);
};

// The dialog of the demo: a double click (or Space) on a row of its list accepts it.
class ControlsDialog : public Dialog {
public:
    ControlsDialog() : Dialog(Rect(5, 1, 75, 20), "Controls") {}

    void handleEvent(Event& event) override
    {
        Dialog::handleEvent(event);
        if (event.what == evBroadcast && event.message.command == cmListItemSelected) {
            clearEvent(event);
            putEvent(Event::command(cmOK));
        }
    }
};

void DemoApp::showDialog()
{
    ControlsDialog d;
    auto* name =
        d.insert(std::make_unique<InputLine>(Rect(14, 2, 30, 3), static_cast<int>(nameMax)));
    d.insert(std::make_unique<Label>(Rect(6, 2, 13, 3), "~N~ame:", name));
    auto* count = d.insert(std::make_unique<InputLine>(
        Rect(14, 4, 19, 5), static_cast<int>(countMax), std::make_unique<RangeValidator>(0, 999)));
    d.insert(std::make_unique<Label>(Rect(5, 4, 13, 5), "~C~ount:", count));
    auto* speed = d.insert(std::make_unique<RadioButtons>(Rect(3, 7, 35, 10), speeds));
    d.insert(std::make_unique<Label>(Rect(2, 6, 17, 7), "~S~peed:", speed));
    auto* optionBoxes = d.insert(std::make_unique<CheckBoxes>(Rect(3, 12, 43, 14), optionNames));
    d.insert(std::make_unique<Label>(Rect(2, 11, 17, 12), "~O~ptions:", optionBoxes));
    auto* bar = d.insert(std::make_unique<ScrollBar>(Rect(66, 3, 67, 13)));
    auto* list = d.insert(std::make_unique<ListBox>(Rect(48, 3, 66, 13), bar));
    std::vector<std::string> items;
    for (int i = 1; i <= 15; ++i)
        items.push_back("Point " + std::to_string(i));
    list->newList(std::move(items));
    d.insert(std::make_unique<Label>(Rect(47, 2, 60, 3), "~I~tems:", list));
    d.insert(std::make_unique<Button>(Rect(46, 15, 56, 17), "O~K~", cmOK, bfDefault));
    d.insert(std::make_unique<Button>(Rect(57, 15, 67, 17), "Cancel", cmCancel));
    d.setCurrent(name);

    std::vector<std::uint8_t> rec(recordSize);
    putShortString(rec, 0, "NONAME", nameMax);
    putShortString(rec, countAt, "7", countMax);
    putU16(rec, speedAt, 11);
    putU16(rec, optionsAt, 1);
    const Command ended = executeDialog(d, rec);
    showResult(ended, rec, list->getText(list->focused(), 40));
}

void DemoApp::showResult(Command ended, const std::vector<std::uint8_t>& rec,
                         const std::string& item)
{
    const auto speed = getU16(rec, speedAt);
    std::string text = "Ended: " + std::string(ended == cmOK ? "OK" : "Cancel") + "\r" +
                       "Name: " + getShortString(rec, 0, nameMax) + "\r" +
                       "Count: " + getShortString(rec, countAt, countMax) + "\r" +
                       "Speed: " + (speed < speeds.size() ? speeds[speed] : "?") + "\r" +
                       "Options: " + std::to_string(getU16(rec, optionsAt)) + "\r" +
                       "Item: " + item;
    auto w = std::make_unique<Window>(Rect(20, 5, 60, 15), "Result");
    w->insert(std::make_unique<StaticText>(Rect(2, 1, 38, 9), text));
    insertWindow(std::move(w));
}

} // namespace

int main()
{
    try {
        NcursesTerminal terminal;
        DemoApp app(terminal);
        app.putEvent(Event::command(cmShowDialog));
        app.run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tv_demo: %s\n", e.what());
        return 1;
    }
    return 0;
}
