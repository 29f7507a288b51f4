/*
 * Builds the three kinds of menu entry and searches the resulting tree: findShortcut descends into
 * submenus for a key code, while findHotItem looks at a single level for a hot letter.
 */
#include "tv/menu.h"

#include <cctype>

#include "tv/canvas.h"

namespace tv {

MenuItem MenuItem::command(std::string text, std::string keyText, KeyCode key, Command cmd,
                           HelpCtx help)
{
    MenuItem m;
    m.kind = Kind::command;
    m.text = std::move(text);
    m.keyText = std::move(keyText);
    m.key = key;
    m.commandCode = cmd;
    m.helpCtx = help;
    return m;
}

MenuItem MenuItem::command(std::string text, Command cmd, HelpCtx help)
{
    return command(std::move(text), {}, kbNoKey, cmd, help);
}

MenuItem MenuItem::submenu(std::string text, HelpCtx help, std::vector<MenuItem> items)
{
    MenuItem m;
    m.kind = Kind::submenu;
    m.text = std::move(text);
    m.helpCtx = help;
    m.items = std::move(items);
    return m;
}

MenuItem MenuItem::separator()
{
    MenuItem m;
    m.kind = Kind::separator;
    return m;
}

// Searches depth first in menu order, so the first item with the key wins. The result points into
// the given menu and is lost when that menu changes.
const MenuItem* findShortcut(const Menu& menu, KeyCode key)
{
    // Items made without a key carry kbNoKey and would otherwise match here.
    if (key == kbNoKey) return nullptr;
    for (const MenuItem& item : menu) {
        if (item.isSubmenu()) {
            if (const MenuItem* found = findShortcut(item.items, key)) return found;
        } else if (!item.isSeparator() && item.key == key) {
            return &item;
        }
    }
    return nullptr;
}

int findHotItem(const Menu& menu, char c)
{
    // toupper is undefined for negative values, which a plain char above 127 may have.
    const char want = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (want == 0) return -1;
    for (std::size_t i = 0; i < menu.size(); ++i)
        if (!menu[i].isSeparator() && hotKey(menu[i].text) == want) return static_cast<int>(i);
    return -1;
}

} // namespace tv
