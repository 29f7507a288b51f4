#pragma once
// What a message box shows and where, apart from any screen: its title, its size, the lines of
// its text and the places of its buttons. messageBox builds the dialog from this plan.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tv/text_layout.h"

namespace tv {

// The kind of a message box (its title) and its buttons, combined with |.
inline constexpr unsigned mfWarning = 0x0000;
inline constexpr unsigned mfError = 0x0001;
inline constexpr unsigned mfInformation = 0x0002;
inline constexpr unsigned mfConfirmation = 0x0003;
inline constexpr unsigned mfYesButton = 0x0100;
inline constexpr unsigned mfNoButton = 0x0200;
inline constexpr unsigned mfOKButton = 0x0400;
inline constexpr unsigned mfCancelButton = 0x0800;
inline constexpr unsigned mfYesNoCancel = mfYesButton | mfNoButton | mfCancelButton;
inline constexpr unsigned mfOKCancel = mfOKButton | mfCancelButton;
// No is the default button (the one Enter presses and the focus starts on) instead of the
// first: for a question whose Yes loses something.
inline constexpr unsigned mfNoDefault = 0x1000;

struct MessageBoxPlan {
    // The size a box has when no rectangle is given.
    static constexpr int defaultWidth = 40;
    static constexpr int defaultHeight = 9;
    // The text stands from column 3 to two columns before the right edge, from row 2 to the
    // row above the buttons; the buttons are 10 wide, 2 high, 2 apart, centred, on the third
    // row from the bottom.
    static constexpr int textLeft = 3;
    static constexpr int textTop = 2;
    static constexpr int buttonWidth = 10;
    static constexpr int buttonGap = 2;

    struct ButtonPlace {
        int x = 0;
        std::string title;
        std::uint16_t command = 0;
    };

    std::string title;
    int width = defaultWidth;
    int height = defaultHeight;
    std::vector<TextLine> lines;
    std::vector<ButtonPlace> buttons; // Yes, No, OK, Cancel as asked
    int defaultButton = 0;            // the first unless mfNoDefault names No

    int textWidth() const { return width - textLeft - 2; }
    int textRows() const { return height - textTop - 3; }
    int buttonRow() const { return height - 3; }
};

// The plan of a box with the given text, kind and buttons. With a size it keeps that size;
// without one it has the default size, grown in height (up to maxHeight) when the text needs
// more rows, so that no line of a message is lost.
MessageBoxPlan planMessageBox(std::string_view text, unsigned flags,
                              std::optional<std::pair<int, int>> size = std::nullopt,
                              int maxHeight = 25);

} // namespace tv
