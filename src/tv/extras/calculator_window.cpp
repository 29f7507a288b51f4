#include "tv/calculator_window.h"

#include <cstring>

#include "tv/canvas.h"

namespace tv {

namespace {

constexpr int padLeft = 2, padTop = 4, keyWidth = 6, keyGap = 1, keyRows = 2;

// The number, right-aligned as on a pocket calculator.
class CalculatorDisplay : public View {
public:
    CalculatorDisplay(const Rect& bounds, const CalculatorEngine& engine)
        : View(bounds), engine_(engine)
    {
    }

    void draw(Canvas& canvas) override
    {
        const std::uint8_t color = mapColor(dpal::inputNormal);
        canvas.fill(getExtent(), ' ', color);
        const std::string& text = engine_.display();
        const int width = size().x - 1; // a blank stays at the right edge
        const int start = std::max(0, width - static_cast<int>(text.size()));
        canvas.text(start, 0, text, color, width);
    }

private:
    const CalculatorEngine& engine_;
};

// The twenty keys, four to a row.
class CalculatorPad : public View {
public:
    explicit CalculatorPad(const Rect& bounds) : View(bounds) {}

    void draw(Canvas& canvas) override
    {
        canvas.fill(getExtent(), ' ', mapColor(dpal::staticText));
        const std::uint8_t face = mapColor(dpal::buttonNormal);
        const std::uint8_t shadow = mapColor(dpal::buttonShadow);
        const Point origin = getBounds().a;
        for (int i = 0; i < 20; ++i) {
            Rect r = CalculatorWindow::padKeyBounds(i);
            r.move(-origin.x, -origin.y);
            const std::string_view label = calculatorKeyLabel(CalculatorWindow::padKeys[i]);
            canvas.fill(r.a.x, r.a.y, keyWidth - 1, ' ', face);
            const int at = r.a.x + (keyWidth - 1 - static_cast<int>(label.size())) / 2;
            canvas.text(at, r.a.y, label, face);
            canvas.put(r.a.x + keyWidth - 1, r.a.y, 0xDC, shadow);         // lower half block
            canvas.fill(r.a.x + 1, r.a.y + 1, keyWidth - 1, 0xDF, shadow); // upper half block
        }
    }

    void handleEvent(Event& event) override
    {
        if (event.what != evMouseDown) return;
        auto* window = static_cast<CalculatorWindow*>(owner());
        const char key = window->padKeyAt(window->makeLocal(event.mouse.where));
        if (key != 0) window->press(key);
        clearEvent(event);
    }
};

} // namespace

std::string_view calculatorKeyLabel(char key)
{
    switch (key) {
    case '\b':
        return "\x1B"; // left arrow
    case '_':
        return "\xF1"; // plus-minus sign
    default:
        break;
    }
    const char* const found = std::strchr(CalculatorWindow::padKeys, key);
    if (found == nullptr || key == 0) return {};
    return std::string_view(found, 1);
}

CalculatorWindow::CalculatorWindow(Point origin)
    : Dialog(Rect(origin.x, origin.y, origin.x + 31, origin.y + 16), "Calculator")
{
    options |= ofFirstClick;
    eventMask |= evBroadcast;
    insert(
        std::make_unique<CalculatorDisplay>(Rect(padLeft, 2, padLeft + displayWidth, 3), engine_));
    insert(std::make_unique<CalculatorPad>(
        Rect(padLeft, padTop, padLeft + 4 * keyWidth + 3 * keyGap, padTop + 5 * keyRows)));
}

Rect CalculatorWindow::padKeyBounds(int index)
{
    const int column = index % 4, row = index / 4;
    const int x = padLeft + column * (keyWidth + keyGap);
    const int y = padTop + row * keyRows;
    return Rect(x, y, x + keyWidth, y + keyRows);
}

char CalculatorWindow::padKeyAt(Point local) const
{
    for (int i = 0; i < 20; ++i) {
        const Rect r = padKeyBounds(i);
        // The face is the first row less its shadow column.
        if (local.y == r.a.y && local.x >= r.a.x && local.x < r.b.x - 1) return padKeys[i];
    }
    return 0;
}

void CalculatorWindow::press(char key)
{
    engine_.press(key);
    drawView();
}

void CalculatorWindow::handleEvent(Event& event)
{
    if (event.what == evKeyDown) {
        const KeyCode code = event.keyDown.keyCode;
        char key = 0;
        if (code == kbEnter)
            key = '=';
        else if (code == kbBack)
            key = '\b';
        else if (code == kbDel)
            key = 'C';
        else if (event.keyDown.scanCode() == 0)
            key = static_cast<char>(event.keyDown.charCode());
        if (code == kbEsc) {
            clearEvent(event);
            if (getState(sfModal))
                endModal(cmCancel);
            else
                close();
            return;
        }
        if (key != 0 && key != '\r' && engine_.press(key)) {
            drawView();
            clearEvent(event);
            return;
        }
    }
    if (event.what == evBroadcast && event.message.command == cmCalculatorQuery) {
        clearEvent(event);
        return;
    }
    Dialog::handleEvent(event);
}

} // namespace tv
