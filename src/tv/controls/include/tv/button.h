#pragma once
// A push button: its title (hot letter between tildes) on a face with a shadow. A click, its
// hot letter (Alt+letter anywhere in the dialog, the plain letter when no other control took
// it), or Space while it has the focus presses it: it sends its command to the dialog.
//
// Enter in a dialog presses the default button. A button that has the focus stands in for the
// default button while it has it (the default one then looks like any other), so Enter always
// presses the button the user is on.

#include <string>

#include "tv/view.h"

namespace tv {

// Button flags.
inline constexpr std::uint8_t bfNormal = 0x00;
inline constexpr std::uint8_t bfDefault = 0x01;
inline constexpr std::uint8_t bfLeftJust = 0x02;
inline constexpr std::uint8_t bfBroadcast = 0x04; // sends its command as a broadcast

class Button : public View {
public:
    Button(const Rect& bounds, std::string title, Command command, std::uint8_t flags = bfNormal);

    const std::string& title() const { return title_; }
    Command command() const { return command_; }
    std::uint8_t flags() const { return flags_; }
    // Whether Enter presses this button now.
    bool isDefault() const { return amDefault_; }

    // Sends the command (a command event to the owner, or a broadcast with bfBroadcast).
    virtual void press();

    void draw(Canvas& canvas) override;
    void handleEvent(Event& event) override;
    void setState(std::uint16_t flags, bool enable) override;

private:
    void makeDefault(bool enable);
    void drawFace(Canvas& canvas, bool down);

    std::string title_;
    Command command_;
    std::uint8_t flags_;
    bool amDefault_;
    bool down_ = false;
};

} // namespace tv
