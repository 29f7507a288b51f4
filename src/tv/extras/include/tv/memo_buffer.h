#pragma once
// The text of a memo: a small multi-line editor over a fixed buffer.
//
// Lines are separated by a carriage return and line feed pair, which the cursor treats as
// one character. The buffer never grows: typing stops when it is full, and Enter needs room
// for both bytes of the pair. The data record is the used length (16 bits, little-endian)
// followed by the whole buffer, so a memo of 120 characters has a record of 122 bytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

class MemoBuffer {
public:
    static constexpr std::size_t defaultCapacity = 120;

    explicit MemoBuffer(std::size_t capacity = defaultCapacity);

    std::size_t capacity() const { return capacity_; }
    const std::string& text() const { return text_; }
    std::size_t cursor() const { return cursor_; }

    // Typing at the cursor: inserts, or in overwrite mode replaces the character under the
    // cursor (never a line break). False, with nothing changed, when the buffer is full.
    bool type(char c);
    // Enter: breaks the line at the cursor. False when fewer than two bytes are free.
    bool newLine();
    void backspace();
    void deleteChar();
    bool overwrite() const { return overwrite_; }
    void toggleOverwrite() { overwrite_ = !overwrite_; }

    void moveLeft();
    void moveRight();
    void moveUp();
    void moveDown();
    void moveLineStart();
    void moveLineEnd();
    void moveTextStart() { cursor_ = 0; }
    void moveTextEnd() { cursor_ = text_.size(); }

    // The lines of the text without their separators (one empty line for an empty text).
    std::vector<std::string_view> lines() const;
    // The cursor as line and column, both from 0.
    std::size_t cursorLine() const;
    std::size_t cursorColumn() const;

    std::size_t dataSize() const { return 2 + capacity_; }
    // Writes dataSize() bytes; the bytes past the used length are zero.
    void getData(std::uint8_t* record) const;
    // Reads dataSize() bytes; a length beyond the capacity is cut to it. The cursor goes to
    // the start.
    void setData(const std::uint8_t* record);
    void setText(std::string_view text);

private:
    std::size_t lineStart(std::size_t position) const;
    std::size_t lineEnd(std::size_t position) const;
    bool isBreakAt(std::size_t position) const;
    void moveToColumn(std::size_t start, std::size_t column);

    std::size_t capacity_;
    std::string text_;
    std::size_t cursor_ = 0;
    bool overwrite_ = false;
};

} // namespace tv
