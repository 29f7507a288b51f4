#pragma once
// The help viewer: a window titled "Help", 50 by 18 cells and centred, that shows the topic
// of a help context from the help file. Its own help context is hcHelpWindow, so the status
// line can show nothing while it is open.
//
// Keys: Up, Down, PgUp, PgDn, Ctrl-PgUp and Ctrl-PgDn scroll; Tab and Shift-Tab select the
// next and the previous cross-reference; Enter (or a click on a cross-reference) shows the
// topic it leads to; Backspace goes back to the topic shown before; Esc closes the window.
//
// Colours: the window asks for eight entries of its own, which a program appends to its
// palette at helpPaletteStart (appPaletteWithHelp). On a program without them the window
// falls back to the colours of a cyan window.

#include <filesystem>
#include <vector>

#include "tv/help_file.h"
#include "tv/window.h"

namespace tv {

class ScrollBar;

inline constexpr HelpCtx hcHelpWindow = 65000;
inline constexpr const char* helpFileMissingText = "Could not open help file.";

// The application palette followed by the help window's eight colours.
inline constexpr std::uint8_t helpPaletteStart = 64;
Palette appPaletteWithHelp(ScreenMode mode);

// The help window's palette entries, for its views.
namespace hpal {
inline constexpr std::uint8_t textNormal = 6, refNormal = 7, refSelected = 8;
} // namespace hpal

// The scrolling text of a topic with its selectable cross-references.
class HelpViewer : public View {
public:
    HelpViewer(const Rect& bounds, const HelpFile& file, ScrollBar* vScrollBar);

    // Shows the topic of a context (a notice for an unknown one), from its top, with its
    // first cross-reference selected.
    void showTopic(HelpCtx context);
    HelpCtx topicContext() const { return context_; }
    const HelpLayout& layout() const { return layout_; }
    // The selected cross-reference (an index into layout().refs), or -1 when there is none.
    int selectedRef() const { return selected_; }
    int topLine() const { return top_; }

    void selectRef(int index);
    void followSelectedRef();
    void goBack();

    void draw(Canvas& canvas) override;
    void handleEvent(Event& event) override;
    void changeBounds(const Rect& bounds) override;

private:
    int textWidth() const { return std::max(size().x - 2, 1); }
    int maxTop() const;
    void scrollTo(int line);
    void layOut();

    const HelpFile& file_;
    ScrollBar* vScrollBar_;
    HelpCtx context_ = 0;
    HelpLayout layout_;
    std::vector<HelpCtx> back_;
    int selected_ = -1;
    int top_ = 0;
};

class HelpWindow : public Window {
public:
    static constexpr Point windowSize{50, 18};

    HelpWindow(HelpFile file, HelpCtx context);

    HelpViewer& viewer() const { return *viewer_; }

    Palette getPalette() const override;
    void handleEvent(Event& event) override;

private:
    HelpFile file_;
    HelpViewer* viewer_ = nullptr;
};

// Reads the help file and runs the help window modally on `context`. When the file cannot
// be read (or is not a help file) an error box says "Could not open help file." and false
// is returned.
bool openHelp(Program& program, const std::filesystem::path& helpFile, HelpCtx context);

// Where the help file lies for a program in `programDir`: pelta.hlp beside it, else the
// installed layout's ../share/gradewise/pelta.hlp (which is returned when neither exists).
std::filesystem::path helpFileLocation(const std::filesystem::path& programDir);
// The directory of the running program (from /proc/self/exe).
std::filesystem::path programDirectory();

} // namespace tv
