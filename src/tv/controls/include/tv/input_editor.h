#pragma once
// The editing state of a one-line input field, apart from any screen: the text, the cursor,
// the first column shown, the selection and the insert/overwrite mode. InputLine maps keys and
// clicks onto these operations and draws what they leave.

#include <functional>
#include <string>
#include <string_view>

namespace tv {

class InputEditor {
public:
    // Accepts or refuses a text an edit would produce (the validator's character filter).
    using Filter = std::function<bool(std::string_view)>;

    explicit InputEditor(int maxLen);

    const std::string& text() const { return text_; }
    int maxLen() const { return maxLen_; }
    int cursor() const { return cursor_; }
    int firstPos() const { return firstPos_; }
    int selStart() const { return selStart_; }
    int selEnd() const { return selEnd_; }
    bool hasSelection() const { return selStart_ < selEnd_; }
    bool insertMode() const { return insertMode_; }

    // The number of text columns shown; the first column follows the cursor within it.
    void setWidth(int columns);
    int width() const { return width_; }

    // Replaces the whole text, cut to the maximum length; the cursor goes to its end and
    // nothing is selected.
    void setText(std::string_view s);
    // Selects the whole text with the cursor at its end (what a field does on getting focus).
    void selectAll();
    void clearSelection();

    void setInsertMode(bool on) { insertMode_ = on; }
    void toggleInsertMode() { insertMode_ = !insertMode_; }

    // Cursor moves; each drops the selection.
    void home();
    void end();
    void left();
    void right();
    void moveTo(int pos);

    // Deletes the selection, or else the character before (backspace) or at (deleteChar)
    // the cursor. False when there was nothing to delete.
    bool backspace();
    bool deleteChar();

    // Types one character: the selection is replaced by it, otherwise it is inserted (insert
    // mode) or replaces the character at the cursor (overwrite mode). A character that would
    // make the text longer than the maximum, or that the filter refuses, changes nothing and
    // gives false.
    bool type(char c, const Filter& accept = {});

private:
    void eraseSelection(std::string& s, int& pos) const;
    void commit(std::string s, int pos);
    void scrollToCursor();

    std::string text_;
    int maxLen_;
    int width_ = 1;
    int cursor_ = 0;
    int firstPos_ = 0;
    int selStart_ = 0;
    int selEnd_ = 0;
    bool insertMode_ = true;
};

} // namespace tv
