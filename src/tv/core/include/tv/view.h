#pragma once
// The base of everything on the screen: a rectangle that draws itself into the cell buffer,
// handles events, holds a part of a dialog's data record and has a help context.

#include <cstddef>
#include <cstdint>

#include "tv/canvas.h"
#include "tv/commands.h"
#include "tv/data_record.h"
#include "tv/event.h"
#include "tv/geometry.h"
#include "tv/palette.h"

namespace tv {

class Group;
class Program;

// State flags (View::getState, setState).
inline constexpr std::uint16_t sfVisible = 0x0001;
inline constexpr std::uint16_t sfCursorVis = 0x0002;
inline constexpr std::uint16_t sfCursorIns = 0x0004; // block cursor (insert mode shown)
inline constexpr std::uint16_t sfShadow = 0x0008;
inline constexpr std::uint16_t sfActive = 0x0010;
inline constexpr std::uint16_t sfSelected = 0x0020;
inline constexpr std::uint16_t sfFocused = 0x0040;
inline constexpr std::uint16_t sfDragging = 0x0080;
inline constexpr std::uint16_t sfDisabled = 0x0100;
inline constexpr std::uint16_t sfModal = 0x0200;
inline constexpr std::uint16_t sfDefault = 0x0400;

// Option flags (View::options).
inline constexpr std::uint16_t ofSelectable = 0x0001;
inline constexpr std::uint16_t ofTopSelect = 0x0002;  // selecting brings it to the front
inline constexpr std::uint16_t ofFirstClick = 0x0004; // the click that selects also acts
inline constexpr std::uint16_t ofFramed = 0x0008;
inline constexpr std::uint16_t ofPreProcess = 0x0010;
inline constexpr std::uint16_t ofPostProcess = 0x0020;
inline constexpr std::uint16_t ofCenterX = 0x0100;
inline constexpr std::uint16_t ofCenterY = 0x0200;
inline constexpr std::uint16_t ofCentered = 0x0300;
inline constexpr std::uint16_t ofValidate = 0x0400;

// Grow modes: which edges follow the owner's lower-right corner when it changes size.
inline constexpr std::uint8_t gfGrowLoX = 0x01;
inline constexpr std::uint8_t gfGrowLoY = 0x02;
inline constexpr std::uint8_t gfGrowHiX = 0x04;
inline constexpr std::uint8_t gfGrowHiY = 0x08;
inline constexpr std::uint8_t gfGrowAll = 0x0F;

// The offset of a shadow: two columns to the right, one line below.
inline constexpr Point shadowSize{2, 1};

class View {
public:
    explicit View(const Rect& bounds);
    virtual ~View();
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    // --- geometry (bounds are relative to the owner) ---
    Rect getBounds() const { return {origin_, origin_ + size_}; }
    Rect getExtent() const { return {Point{}, size_}; }
    Point origin() const { return origin_; }
    Point size() const { return size_; }
    // Moves and sizes the view; a group re-lays its subviews by their grow modes.
    virtual void changeBounds(const Rect& bounds);
    void moveTo(Point p);
    void growTo(Point s);
    // Screen coordinates <-> the view's own.
    Point makeGlobal(Point local) const;
    Point makeLocal(Point global) const;
    bool mouseInView(Point global) const;
    // Centres the view in its owner along the axes of its ofCenterX / ofCenterY options.
    void center();

    // --- drawing ---
    // Draws the whole view into the canvas, in the view's own coordinates. The default fills
    // the view with blanks in colour 1.
    virtual void draw(Canvas& canvas);
    // Asks for the view to be shown again; the screen is brought up to date before the next
    // event is read (Program::refresh).
    void drawView();
    // The colour of palette index `index` mapped through this view's and its owners' palettes.
    std::uint8_t mapColor(std::uint8_t index) const;
    // This view's palette; empty passes indices through to the owner.
    virtual Palette getPalette() const { return {}; }

    // --- events ---
    virtual void handleEvent(Event& event);
    // Takes the next event; a view asks its owner, and the program reads the terminal.
    virtual void getEvent(Event& event);
    // Puts an event back to be read next (one pending event, as the classic framework).
    virtual void putEvent(const Event& event);
    // Marks the event as handled by this view (what = evNothing, infoPtr = this).
    void clearEvent(Event& event);
    // Called for an event that nobody handled; the default passes it to the owner.
    virtual void eventError(Event& event);
    // Inside a mouse-drag loop: reads events until one in `mask` or a mouse-up arrives.
    // Returns false on the mouse-up.
    bool mouseEvent(Event& event, EventType mask);
    // The kinds of events the view accepts.
    EventType eventMask = evMouseDown | evKeyDown | evCommand;

    // --- data record ---
    virtual std::size_t dataSize() const { return 0; }
    virtual void getData(DataOut rec) const;
    virtual void setData(DataIn rec);
    // Whether the view agrees to end the modal loop with `command` (or, for cmValid, whether it
    // was built completely). The default agrees.
    virtual bool valid(Command command);

    // --- state and options ---
    bool getState(std::uint16_t flags) const { return (state_ & flags) == flags; }
    std::uint16_t state() const { return state_; }
    virtual void setState(std::uint16_t flags, bool enable);
    std::uint16_t options = 0;
    std::uint8_t growMode = 0;
    HelpCtx helpCtx = hcNoContext;
    // The help context in effect while this view has the focus.
    virtual HelpCtx getHelpCtx() const;

    void hide();
    void show();
    bool visible() const { return getState(sfVisible); }
    // Visible together with every owner.
    bool exposed() const;
    // Makes this view its owner's current view (and brings it to the front with ofTopSelect).
    void select();
    // Brings the view to the front of its owner (drawn last, hit first by the mouse).
    void makeFirst();

    // --- cursor ---
    void setCursor(int x, int y);
    Point cursor() const { return cursor_; }
    void showCursor() { setState(sfCursorVis, true); }
    void hideCursor() { setState(sfCursorVis, false); }
    void normalCursor() { setState(sfCursorIns, false); }
    void blockCursor() { setState(sfCursorIns, true); }

    // --- modal execution ---
    // Runs the view's own modal loop. A plain view has none and returns cmCancel.
    virtual Command execute();
    // Ends the innermost modal loop with `command`.
    virtual void endModal(Command command);

    // --- relations ---
    Group* owner() const { return owner_; }
    // The program this view is shown in, or null while it is not inserted into one.
    Program* program() const;
    // The outermost owner (the view itself when it has none).
    const View* topOwner() const;

private:
    friend class Group;
    Group* owner_ = nullptr;
    Point origin_;
    Point size_;
    Point cursor_;
    std::uint16_t state_ = sfVisible;
};

// Sends an event to `receiver` and returns the view that answered it by clearing the event
// (its infoPtr), or null when nobody did. A null receiver gives null.
View* message(View* receiver, EventType what, Command command, void* infoPtr = nullptr);

} // namespace tv
