#pragma once
// Menus described as data. A menu bar is a list of items whose submenus drop down; an item is
// a command, a submenu or a separator. Texts carry their hot letter between tildes.
//
//   Menu bar{{
//       MenuItem::submenu("~F~ile", 9, {
//           MenuItem::command("~O~pen...", "F3", kbF3, cmOpen, 10),
//           MenuItem::separator(),
//           MenuItem::command("E~x~it", "Alt-X", kbAltX, cmQuit, hcExit)}),
//   }};

#include <string>
#include <vector>

#include "tv/commands.h"
#include "tv/keys.h"

namespace tv {

struct MenuItem {
    enum class Kind { command, submenu, separator };

    Kind kind = Kind::command;
    std::string text;      // "~O~pen..."
    std::string keyText;   // "F3", shown at the right of the item
    KeyCode key = kbNoKey; // the shortcut that chooses the item with the menu closed
    Command commandCode = 0;
    HelpCtx helpCtx = hcNoContext;
    std::vector<MenuItem> items; // of a submenu

    static MenuItem command(std::string text, std::string keyText, KeyCode key, Command cmd,
                            HelpCtx help);
    static MenuItem command(std::string text, Command cmd, HelpCtx help);
    static MenuItem submenu(std::string text, HelpCtx help, std::vector<MenuItem> items);
    static MenuItem separator();

    bool isSeparator() const { return kind == Kind::separator; }
    bool isSubmenu() const { return kind == Kind::submenu; }
};

using Menu = std::vector<MenuItem>;

// The first command item anywhere in `menu` (submenus included) whose shortcut is `key`.
const MenuItem* findShortcut(const Menu& menu, KeyCode key);
// The index of the first non-separator item whose hot letter is `c` (either case), or -1.
int findHotItem(const Menu& menu, char c);

} // namespace tv
