/*
 * Shows help topics in a window and lets the user follow cross-references between them. layOut()
 * turns the current topic into lines and references for the view's width, draw() paints them from
 * top_ on, and keys, mouse and scroll bar change top_ or the selected reference. Following a
 * reference puts the topic being left on back_, from which Backspace returns. The window keeps the
 * help file and picks its colours by what the application palette offers; openHelp() reads the
 * file and runs the window modally.
 */
#include "tv/help_window.h"

#include <array>

#include "tv/message_box.h"
#include "tv/program.h"
#include "tv/scroll_bar.h"

namespace tv {

namespace {

// The tables below are matched by position, so they must all keep this length and the same order.
constexpr std::size_t helpColors = 8;

// Frame passive, frame active, frame icons, scroll bar page, scroll bar arrows, text,
// cross-reference, selected cross-reference.
constexpr std::array<std::uint8_t, helpColors> colorHelp = {0x37, 0x3F, 0x3A, 0x13,
                                                            0x13, 0x30, 0x3E, 0x1E};
constexpr std::array<std::uint8_t, helpColors> monoHelp = {0x07, 0x0F, 0x07, 0x70,
                                                           0x70, 0x07, 0x0F, 0x70};

template <std::size_t N> struct ExtendedPalette {
    std::array<std::uint8_t, N> entries{};
};

// The window's eight entries: its own block of the application palette, or the cyan
// window's entries for frame, scroll bar and text with its icon and selection colours
// standing in for the cross-references.
constexpr std::array<std::uint8_t, helpColors> ownEntries = {64, 65, 66, 67, 68, 69, 70, 71};
constexpr std::array<std::uint8_t, helpColors> cyanEntries = {16, 17, 18, 19, 20, 21, 18, 22};

} // namespace

Palette appPaletteWithHelp(ScreenMode mode)
{
    // Built once, on the first call. The help colours start at array index 63, which is palette
    // entry 64 counting from 1, the first of ownEntries.
    static std::array<std::array<std::uint8_t, 63 + helpColors>, 3> tables = [] {
        std::array<std::array<std::uint8_t, 63 + helpColors>, 3> t{};
        const ScreenMode modes[] = {ScreenMode::color, ScreenMode::blackWhite,
                                    ScreenMode::monochrome};
        for (int i = 0; i < 3; ++i) {
            const Palette app = appPalette(modes[i]);
            // A longer palette is cut and a shorter one leaves zeros, so that the help block
            // begins at the same place in each mode.
            std::copy(app.begin(), app.begin() + std::min<std::size_t>(app.size(), 63),
                      t[i].begin());
            const auto& help = modes[i] == ScreenMode::color ? colorHelp : monoHelp;
            std::copy(help.begin(), help.end(), t[i].begin() + 63);
        }
        return t;
    }();
    const int index = mode == ScreenMode::color ? 0 : mode == ScreenMode::blackWhite ? 1 : 2;
    return tables[static_cast<std::size_t>(index)];
}

HelpViewer::HelpViewer(const Rect& bounds, const HelpFile& file, ScrollBar* vScrollBar)
    : View(bounds), file_(file), vScrollBar_(vScrollBar)
{
    options |= ofSelectable | ofFirstClick;
    eventMask |= evBroadcast;
    growMode = gfGrowHiX | gfGrowHiY;
}

// The last top line that still fills the view: 50 lines in 20 rows give 30, and a topic shorter
// than the view gives 0.
int HelpViewer::maxTop() const
{
    return std::max(0, static_cast<int>(layout_.lines.size()) - size().y);
}

// A new layout can have fewer lines, so top_ is clamped before the scroll bar gets it. The
// references are replaced as well, so a caller must set selected_ again afterwards.
void HelpViewer::layOut()
{
    layout_ = layoutHelpTopic(file_.topicOrNotice(context_), textWidth());
    top_ = std::min(top_, maxTop());
    if (vScrollBar_ != nullptr)
        vScrollBar_->setParams(top_, 0, maxTop(), std::max(size().y - 1, 1), 1);
    drawView();
}

void HelpViewer::showTopic(HelpCtx context)
{
    context_ = context;
    top_ = 0;
    layOut();
    // layout_ describes the new topic only after layOut(); -1 stands for no selected reference.
    selected_ = layout_.refs.empty() ? -1 : 0;
}

void HelpViewer::changeBounds(const Rect& bounds)
{
    // A resize keeps the topic, so the selection is carried over by its index; an index the new
    // layout lacks becomes -1.
    const int selected = selected_;
    View::changeBounds(bounds);
    layOut();
    selected_ = selected < static_cast<int>(layout_.refs.size()) ? selected : -1;
}

void HelpViewer::scrollTo(int line)
{
    top_ = std::clamp(line, 0, maxTop());
    // top_ is set before the bar, so a cmScrollBarChanged that follows only repeats the value top_
    // already has.
    if (vScrollBar_ != nullptr && vScrollBar_->value() != top_) vScrollBar_->setValue(top_);
    drawView();
}

void HelpViewer::selectRef(int index)
{
    if (layout_.refs.empty()) return;
    const int count = static_cast<int>(layout_.refs.size());
    // Wraps at both ends: with three references, 3 gives 0 and -1 gives 2. The count is added
    // because % keeps the sign of a negative index.
    selected_ = ((index % count) + count) % count;
    const int line = layout_.refs[static_cast<std::size_t>(selected_)].line;
    if (line < top_)
        scrollTo(line);
    else if (line >= top_ + size().y)
        scrollTo(line - size().y + 1);
    drawView();
}

void HelpViewer::followSelectedRef()
{
    if (selected_ < 0) return;
    // Must come before showTopic(), which overwrites context_.
    back_.push_back(context_);
    showTopic(layout_.refs[static_cast<std::size_t>(selected_)].target);
}

void HelpViewer::goBack()
{
    if (back_.empty()) return;
    const HelpCtx previous = back_.back();
    // showTopic() itself never pushes, so going back shortens the trail until it is empty.
    back_.pop_back();
    showTopic(previous);
}

void HelpViewer::draw(Canvas& canvas)
{
    const std::uint8_t normal = mapColor(hpal::textNormal);
    canvas.fill(getExtent(), ' ', normal);
    for (int row = 0; row < size().y; ++row) {
        const std::size_t line = static_cast<std::size_t>(top_ + row);
        if (line < layout_.lines.size())
            canvas.text(1, row, layout_.lines[line], normal, textWidth());
    }
    const std::uint8_t ref = mapColor(hpal::refNormal);
    const std::uint8_t chosen = mapColor(hpal::refSelected);
    // The text is already drawn, so the references only change its attributes. The 1 added to the
    // column is the left margin used for the text above, and the mouse test in handleEvent() must
    // use the same offset.
    for (std::size_t i = 0; i < layout_.refs.size(); ++i) {
        const HelpLayout::Ref& r = layout_.refs[i];
        const int row = r.line - top_;
        if (row < 0 || row >= size().y) continue;
        const std::uint8_t attr = static_cast<int>(i) == selected_ ? chosen : ref;
        for (int x = 0; x < r.length; ++x)
            canvas.setAttr(1 + r.column + x, row, attr);
    }
}

void HelpViewer::handleEvent(Event& event)
{
    View::handleEvent(event);
    switch (event.what) {
    case evKeyDown: {
        // Paging keeps one old line in sight: 20 rows move by 19. The minimum of 1 lets a one-row
        // view move at all.
        const int page = std::max(size().y - 1, 1);
        switch (event.keyDown.keyCode) {
        case kbTab:
            selectRef(selected_ + 1);
            break;
        case kbShiftTab:
            selectRef(selected_ - 1);
            break;
        case kbEnter:
            followSelectedRef();
            break;
        case kbBack:
            goBack();
            break;
        case kbUp:
            scrollTo(top_ - 1);
            break;
        case kbDown:
            scrollTo(top_ + 1);
            break;
        case kbPgUp:
            scrollTo(top_ - page);
            break;
        case kbPgDn:
            scrollTo(top_ + page);
            break;
        case kbCtrlPgUp:
        case kbHome:
            scrollTo(0);
            break;
        case kbCtrlPgDn:
        case kbEnd:
            scrollTo(maxTop());
            break;
        default:
            // Returning here skips clearEvent(), so a key without a use in the viewer stays
            // available to other handlers.
            return;
        }
        clearEvent(event);
        break;
    }
    case evMouseDown: {
        const Point p = makeLocal(event.mouse.where);
        for (std::size_t i = 0; i < layout_.refs.size(); ++i) {
            const HelpLayout::Ref& r = layout_.refs[i];
            if (r.line - top_ == p.y && p.x >= 1 + r.column && p.x < 1 + r.column + r.length) {
                selected_ = static_cast<int>(i);
                followSelectedRef();
                // The loop must end here: following the reference has replaced layout_, so r no
                // longer refers to a valid entry.
                break;
            }
        }
        clearEvent(event);
        break;
    }
    case evBroadcast:
        if (event.message.command == cmScrollBarChanged && vScrollBar_ != nullptr &&
            event.message.infoPtr == vScrollBar_) {
            // The bar already holds the new value, so top_ just follows it, without going through
            // scrollTo().
            top_ = std::clamp(vScrollBar_->value(), 0, maxTop());
            drawView();
        }
        break;
    default:
        break;
    }
}

static_assert(HelpWindow::windowSize.x - 4 == helpTextWidth, "the help text fits the window");

HelpWindow::HelpWindow(HelpFile file, HelpCtx context)
    : Window(Rect(Point{}, windowSize), "Help"), file_(std::move(file))
{
    options |= ofCentered;
    helpCtx = hcHelpWindow;
    auto* bar = insert(
        std::make_unique<ScrollBar>(Rect(windowSize.x - 1, 1, windowSize.x, windowSize.y - 1)));
    // The bar comes first because the viewer takes its pointer. The viewer gets the member file_,
    // since the parameter has been moved from.
    viewer_ = insert(
        std::make_unique<HelpViewer>(Rect(1, 1, windowSize.x - 1, windowSize.y - 1), file_, bar));
    viewer_->helpCtx = hcHelpWindow;
    viewer_->showTopic(context);
    viewer_->select();
}

// Uses the window's own block only if the application palette reaches its last entry; with a
// shorter palette, or no program, the cyan entries serve instead.
Palette HelpWindow::getPalette() const
{
    const Program* p = program();
    const bool ownColors =
        p != nullptr && p->getPalette().size() >= helpPaletteStart + helpColors - 1;
    return ownColors ? Palette(ownEntries) : Palette(cyanEntries);
}

void HelpWindow::handleEvent(Event& event)
{
    // Taken before Window::handleEvent(), so Esc does not reach the views inside. A modal window
    // must end its modal state, while any other closes itself.
    if (event.what == evKeyDown && event.keyDown.keyCode == kbEsc) {
        clearEvent(event);
        if (getState(sfModal))
            endModal(cmCancel);
        else
            close();
        return;
    }
    Window::handleEvent(event);
    // Closing the modal window from its icon.
    if (event.what == evCommand && event.message.command == cmCancel && getState(sfModal)) {
        endModal(cmCancel);
        clearEvent(event);
    }
}

// Returns true after the help has been shown and left again, and false, after a message, when the
// file could not be read.
bool openHelp(Program& program, const std::filesystem::path& helpFile, HelpCtx context)
{
    auto file = HelpFile::read(helpFile);
    if (!file) {
        messageBox(helpFileMissingText, mfError | mfOKButton);
        return false;
    }
    HelpWindow window(std::move(*file), context);
    program.execView(window);
    return true;
}

// A file beside the program wins; otherwise /opt/app/bin leads to a path under /opt/app/share.
// That second path is returned without a check, and openHelp() reports a file it cannot read.
std::filesystem::path helpFileLocation(const std::filesystem::path& programDir)
{
    const std::filesystem::path beside = programDir / "pelta.hlp";
    std::error_code error;
    if (std::filesystem::exists(beside, error)) return beside;
    return (programDir / ".." / "share" / "gradewise" / "pelta.hlp").lexically_normal();
}

std::filesystem::path programDirectory()
{
    std::error_code error;
    // On Linux this link names the running executable, whatever the current directory or the way
    // the program was started. If it cannot be read, the current directory serves.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path(error) : self.parent_path();
}

} // namespace tv
