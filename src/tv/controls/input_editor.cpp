#include "tv/input_editor.h"

#include <algorithm>

namespace tv {

InputEditor::InputEditor(int maxLen) : maxLen_(std::clamp(maxLen, 0, 255)) {}

void InputEditor::setWidth(int columns)
{
    width_ = std::max(columns, 1);
    scrollToCursor();
}

void InputEditor::setText(std::string_view s)
{
    text_.assign(s.substr(0, static_cast<std::size_t>(maxLen_)));
    cursor_ = static_cast<int>(text_.size());
    clearSelection();
    scrollToCursor();
}

void InputEditor::selectAll()
{
    selStart_ = 0;
    selEnd_ = static_cast<int>(text_.size());
    cursor_ = selEnd_;
    scrollToCursor();
}

void InputEditor::clearSelection()
{
    selStart_ = selEnd_ = 0;
}

void InputEditor::home()
{
    moveTo(0);
}
void InputEditor::end()
{
    moveTo(static_cast<int>(text_.size()));
}
void InputEditor::left()
{
    moveTo(cursor_ - 1);
}
void InputEditor::right()
{
    moveTo(cursor_ + 1);
}

void InputEditor::moveTo(int pos)
{
    cursor_ = std::clamp(pos, 0, static_cast<int>(text_.size()));
    clearSelection();
    scrollToCursor();
}

void InputEditor::eraseSelection(std::string& s, int& pos) const
{
    if (!hasSelection()) return;
    s.erase(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selEnd_ - selStart_));
    pos = selStart_;
}

bool InputEditor::backspace()
{
    std::string s = text_;
    int pos = cursor_;
    if (hasSelection()) {
        eraseSelection(s, pos);
    } else if (pos > 0) {
        s.erase(static_cast<std::size_t>(--pos), 1);
    } else {
        return false;
    }
    commit(std::move(s), pos);
    return true;
}

bool InputEditor::deleteChar()
{
    std::string s = text_;
    int pos = cursor_;
    if (hasSelection()) {
        eraseSelection(s, pos);
    } else if (pos < static_cast<int>(s.size())) {
        s.erase(static_cast<std::size_t>(pos), 1);
    } else {
        return false;
    }
    commit(std::move(s), pos);
    return true;
}

bool InputEditor::type(char c, const Filter& accept)
{
    std::string s = text_;
    int pos = cursor_;
    const bool replaced = hasSelection();
    eraseSelection(s, pos);
    const auto at = static_cast<std::size_t>(pos);
    if (!insertMode_ && !replaced && at < s.size()) {
        s[at] = c;
    } else {
        if (static_cast<int>(s.size()) >= maxLen_) return false;
        s.insert(at, 1, c);
    }
    if (accept && !accept(s)) return false;
    commit(std::move(s), pos + 1);
    return true;
}

void InputEditor::commit(std::string s, int pos)
{
    text_ = std::move(s);
    cursor_ = pos;
    clearSelection();
    // After a deletion, show as much of the text as fits rather than blank columns on the
    // right while characters stay hidden on the left.
    firstPos_ = std::min(firstPos_, std::max(0, static_cast<int>(text_.size()) - width_));
    scrollToCursor();
}

// The cursor may stand one column past the last text column (on the right arrow), as it
// does at the end of a text that exactly fills the field.
void InputEditor::scrollToCursor()
{
    firstPos_ = std::clamp(firstPos_, std::max(0, cursor_ - width_), cursor_);
}

} // namespace tv
