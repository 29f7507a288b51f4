#pragma once
// The status line on the bottom line, described as data: sets of items, each set chosen by a
// range of help contexts (the first range that holds the focused view's help context wins).
// An item's key becomes its command wherever the key is pressed; a click on an item sends the
// command too. An item with an empty text is not shown but its key still works.

#include <string>
#include <vector>

#include "tv/commands.h"
#include "tv/keys.h"
#include "tv/view.h"

namespace tv {

struct StatusItem {
    std::string text; // "~F1~ Help"
    KeyCode key = kbNoKey;
    Command command = 0;
};

struct StatusDef {
    HelpCtx min = 0;
    HelpCtx max = 0xFFFF;
    std::vector<StatusItem> items;
};

class StatusLine : public View {
public:
    StatusLine(const Rect& bounds, std::vector<StatusDef> defs);

    // Replaces the sets (texts that change during the run), choosing anew for the context.
    void setDefs(std::vector<StatusDef> defs);
    // The set for a help context; null when no range holds it.
    const StatusDef* defFor(HelpCtx ctx) const;
    const StatusDef* current() const { return current_; }
    // Chooses the set for the help context now in effect; redraws when it changed.
    void update(HelpCtx ctx);
    // The item at a column of the line, or null.
    const StatusItem* itemAt(int x) const;

    void draw(Canvas& canvas) override;
    void handleEvent(Event& event) override;

private:
    std::vector<StatusDef> defs_;
    const StatusDef* current_ = nullptr;
    const StatusItem* pressed_ = nullptr;
    HelpCtx context_ = 0; // of the last update
};

} // namespace tv
