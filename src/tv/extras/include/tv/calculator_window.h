#pragma once
// The calculator: a small non-modal window with a display of 27 characters and a pad of
// twenty keys, worked by keyboard or mouse (the arithmetic is CalculatorEngine's).
//
// Keys: digits, '.', + - * /, '=' or Enter, '%', '_' for the sign change, Backspace, and
// 'C' or Del for clear. Esc closes the window. It answers the broadcast cmCalculatorQuery,
// so that a program can find an open calculator and bring it to the front instead of
// opening a second one.

#include "tv/calculator_engine.h"
#include "tv/dialog.h"

namespace tv {

inline constexpr Command cmCalculatorQuery = 1104;

class CalculatorWindow : public Dialog {
public:
    static constexpr int displayWidth = 27;
    // The keys of the pad, row by row, as the engine knows them.
    static constexpr const char* padKeys = "C\b%_789/456*123-0.=+";

    // A window of 31 by 16 cells at `origin` of its owner.
    explicit CalculatorWindow(Point origin = {});

    const CalculatorEngine& engine() const { return engine_; }
    // The key of the pad under a point of the window, or 0.
    char padKeyAt(Point local) const;
    // Where the pad key `index` (0 .. 19) stands in the window.
    static Rect padKeyBounds(int index);

    void press(char key);
    void handleEvent(Event& event) override;

private:
    CalculatorEngine engine_;
};

// The text on the face of a pad key.
std::string_view calculatorKeyLabel(char key);

} // namespace tv
