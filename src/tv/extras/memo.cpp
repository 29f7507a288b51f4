/*
 * An editing view over a MemoBuffer, which holds the text and the cursor while the view keeps the
 * scroll offset delta_. A mouse press or a key becomes calls to the buffer's move and edit
 * methods. Then trackCursor() scrolls until the cursor is in view and drawView() follows, since
 * draw() reads delta_ but does not adjust it. Code that changes the buffer has to run these two
 * steps in the same order.
 */
#include "tv/memo.h"

#include <algorithm>

namespace tv {

Memo::Memo(const Rect& bounds, std::size_t capacity) : View(bounds), buffer_(capacity)
{
    options |= ofSelectable | ofFirstClick;
    showCursor();
    trackCursor();
}

void Memo::setText(std::string_view text)
{
    buffer_.setText(text);
    delta_ = {};
    trackCursor();
    drawView();
}

void Memo::getData(DataOut rec) const
{
    // A record smaller than dataSize() is left untouched, because the buffer writes its full fixed
    // size whatever the length of the text.
    if (rec.size() >= dataSize()) buffer_.getData(rec.data());
}

void Memo::setData(DataIn rec)
{
    if (rec.size() < dataSize()) return;
    buffer_.setData(rec.data());
    delta_ = {};
    trackCursor();
    drawView();
}

void Memo::trackCursor()
{
    const int line = static_cast<int>(buffer_.cursorLine());
    const int column = static_cast<int>(buffer_.cursorColumn());
    const Point s = size();
    delta_.y = std::clamp(delta_.y, line - s.y + 1, line);
    delta_.x = std::clamp(delta_.x, column - s.x + 1, column);
    delta_.x = std::max(delta_.x, 0);
    delta_.y = std::max(delta_.y, 0);
    setCursor(column - delta_.x, line - delta_.y);
    if (buffer_.overwrite())
        blockCursor();
    else
        normalCursor();
}

void Memo::draw(Canvas& canvas)
{
    const std::uint8_t color = mapColor(dpal::inputNormal);
    canvas.fill(getExtent(), ' ', color);
    const auto lines = buffer_.lines();
    for (int row = 0; row < size().y; ++row) {
        const std::size_t index = static_cast<std::size_t>(delta_.y + row);
        if (index >= lines.size()) break;
        const std::string_view line = lines[index];
        if (static_cast<std::size_t>(delta_.x) < line.size())
            canvas.text(0, row, line.substr(static_cast<std::size_t>(delta_.x)), color, size().x);
    }
}

// Walks from the start of the text with the buffer's own moves, so the cursor cannot land between
// the two bytes of a line break. A press below the last line goes to that line, and one past a
// line's end goes to its end.
void Memo::placeCursorAt(Point local)
{
    const auto lines = buffer_.lines();
    const std::size_t line = std::min<std::size_t>(
        static_cast<std::size_t>(std::max(local.y + delta_.y, 0)), lines.size() - 1);
    buffer_.moveTextStart();
    for (std::size_t i = 0; i < line; ++i)
        buffer_.moveDown();
    const std::size_t column = static_cast<std::size_t>(std::max(local.x + delta_.x, 0));
    for (std::size_t i = 0; i < column && i < lines[line].size(); ++i)
        buffer_.moveRight();
}

bool Memo::handleKey(const KeyDownEvent& key)
{
    switch (key.keyCode) {
    case kbLeft:
        buffer_.moveLeft();
        return true;
    case kbRight:
        buffer_.moveRight();
        return true;
    case kbUp:
        buffer_.moveUp();
        return true;
    case kbDown:
        buffer_.moveDown();
        return true;
    case kbHome:
        buffer_.moveLineStart();
        return true;
    case kbEnd:
        buffer_.moveLineEnd();
        return true;
    case kbCtrlHome:
        buffer_.moveTextStart();
        return true;
    case kbCtrlEnd:
        buffer_.moveTextEnd();
        return true;
    case kbBack:
        buffer_.backspace();
        return true;
    case kbDel:
        buffer_.deleteChar();
        return true;
    case kbIns:
        buffer_.toggleOverwrite();
        return true;
    case kbEnter:
        buffer_.newLine();
        return true;
    default:
        break;
    }
    // Typed characters carry no scan code. A character that no longer fits is still taken,
    // so that it cannot act as another control's hot letter.
    const std::uint8_t ch = key.charCode();
    if (key.scanCode() == 0 && ch >= 0x20) {
        buffer_.type(static_cast<char>(ch));
        return true;
    }
    return false;
}

void Memo::handleEvent(Event& event)
{
    View::handleEvent(event);
    if (event.what == evMouseDown) {
        placeCursorAt(makeLocal(event.mouse.where));
    } else if (event.what == evKeyDown) {
        // A key with no use here leaves the event uncleared, so others can still take it.
        if (!handleKey(event.keyDown)) return;
    } else {
        return;
    }
    trackCursor();
    drawView();
    clearEvent(event);
}

} // namespace tv
