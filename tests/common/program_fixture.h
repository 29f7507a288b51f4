#pragma once
// A program on a scripted terminal for driving controls through real modal loops, and helpers
// to read what the views drew.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tv/canvas.h"
#include "tv/desktop.h"
#include "tv/dialog.h"
#include "tv/program.h"
#include "tv/scripted_terminal.h"

namespace tv {

// Keeps the screen as it stood each time the program waited for input, so that a test can
// look at a modal box that is gone by the time the run ends.
class SnapshotTerminal : public ScriptedTerminal {
public:
    bool readEvent(Event& event, int timeoutMs) override
    {
        std::vector<std::string> rows;
        for (int y = 0; y < screen().height(); ++y)
            rows.push_back(screen().text(0, y));
        if (snapshots.empty() || snapshots.back() != rows) snapshots.push_back(rows);
        return ScriptedTerminal::readEvent(event, timeoutMs);
    }
    // The first snapshot that shows a text somewhere.
    const std::vector<std::string>* snapshotWith(std::string_view text) const
    {
        for (const auto& rows : snapshots)
            for (const auto& row : rows)
                if (row.find(text) != std::string::npos) return &rows;
        return nullptr;
    }
    bool showed(std::string_view text) const { return snapshotWith(text) != nullptr; }
    std::vector<std::vector<std::string>> snapshots;
};

// A dialog that ends on any command (so that a test sees which one a control sent) and keeps
// the broadcasts the controls sent to it.
class TestDialog : public Dialog {
public:
    using Dialog::Dialog;
    std::vector<std::pair<Command, void*>> broadcasts;

    void handleEvent(Event& event) override
    {
        if (event.what == evBroadcast)
            broadcasts.emplace_back(event.message.command, event.message.infoPtr);
        Dialog::handleEvent(event);
        if (event.what == evCommand && getState(sfModal)) {
            endModal(event.message.command);
            clearEvent(event);
        }
    }
    int broadcastCount(Command c) const
    {
        int n = 0;
        for (const auto& b : broadcasts)
            n += b.first == c;
        return n;
    }
};

// Hands one event straight to a view, as its owner would.
inline void send(View& view, Event event)
{
    view.handleEvent(event);
}
inline void sendKey(View& view, KeyCode key)
{
    send(view, Event::key(key));
}

class ProgramTest : public ::testing::Test {
protected:
    ProgramTest() { program.initScreen(); }

    // Runs a dialog modally on the desktop until the scripted events end it.
    Command run(Dialog& dialog) { return program.execView(dialog); }

    // A point of a view in screen coordinates, for clicks; a dialog not yet on the desktop is
    // taken where run() will put it.
    Point at(const View& view, int x, int y) const
    {
        Point p = view.makeGlobal({x, y});
        if (view.program() == nullptr) p += program.desktop()->origin();
        return p;
    }

    SnapshotTerminal term;
    Program program{term};
};

// The rows a view draws by itself (CP437 text), for views that are not on a screen.
inline std::vector<std::string> drawnRows(View& view)
{
    CellBuffer buffer(view.size().x, view.size().y);
    Canvas canvas(buffer);
    view.draw(canvas);
    std::vector<std::string> rows;
    for (int y = 0; y < buffer.height(); ++y)
        rows.push_back(buffer.text(0, y));
    return rows;
}

} // namespace tv
