#pragma once
// A framed, titled window with a close icon; movable with the mouse by its top line; it casts
// a shadow. Windows carry no number. Tab and Shift-Tab move the focus between its subviews.

#include <string>

#include "tv/group.h"

namespace tv {

class Frame;

// Window flags.
inline constexpr std::uint8_t wfMove = 0x01;
inline constexpr std::uint8_t wfClose = 0x04;

class Window : public Group {
public:
    Window(const Rect& bounds, std::string title);

    const std::string& title() const { return title_; }
    void setTitle(std::string title);
    Frame* frame() const { return frame_; }
    std::uint8_t flags = wfMove | wfClose;
    WindowPalette paletteKind = WindowPalette::blue;

    // Closes a non-modal window when it agrees (valid(cmClose)); it is deleted once the event
    // has been handled.
    virtual void close();
    // Moves the window with the mouse while the button is held (from a mouse-down event).
    void dragView(Event& event);

    Palette getPalette() const override;
    void handleEvent(Event& event) override;
    void setState(std::uint16_t stateFlags, bool enable) override;

private:
    std::string title_;
    Frame* frame_ = nullptr;
};

} // namespace tv
