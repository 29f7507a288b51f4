/*
 * Text storage and editing for a memo: one string with \r\n line breaks and a cursor kept as a
 * byte offset. No line table is stored; lineStart() and lineEnd() search from a position for the
 * nearest break each time, and the line moves, columns and lines() rest on them. A break counts as
 * one unit, so the cursor steps over both bytes and deletion removes both.
 */
#include "tv/memo_buffer.h"

#include <algorithm>

namespace tv {

namespace {
constexpr char cr = '\r';
constexpr char lf = '\n';
} // namespace

// The limit of 0xFFFF comes from getData(), which stores the length in two bytes.
MemoBuffer::MemoBuffer(std::size_t capacity) : capacity_(std::min<std::size_t>(capacity, 0xFFFF)) {}

bool MemoBuffer::isBreakAt(std::size_t position) const
{
    return position + 1 < text_.size() && text_[position] == cr && text_[position + 1] == lf;
}

// Testing position >= 2 keeps the unsigned subtraction from wrapping. In "ab\r\ncd" position 5
// steps back to 4, where the break at 2 ends the search.
std::size_t MemoBuffer::lineStart(std::size_t position) const
{
    while (position > 0 && !(position >= 2 && isBreakAt(position - 2)))
        --position;
    return position;
}

std::size_t MemoBuffer::lineEnd(std::size_t position) const
{
    while (position < text_.size() && !isBreakAt(position))
        ++position;
    return position;
}

bool MemoBuffer::type(char c)
{
    if (c == cr || c == lf) return newLine();
    // At a line break or at the end of the text, overwrite mode inserts instead, so typing does
    // not join lines. Replacing a character needs no free capacity.
    if (overwrite_ && cursor_ < text_.size() && !isBreakAt(cursor_)) {
        text_[cursor_++] = c;
        return true;
    }
    if (text_.size() >= capacity_) return false;
    text_.insert(text_.begin() + static_cast<std::ptrdiff_t>(cursor_), c);
    ++cursor_;
    return true;
}

bool MemoBuffer::newLine()
{
    if (text_.size() + 2 > capacity_) return false;
    text_.insert(cursor_, "\r\n");
    cursor_ += 2;
    return true;
}

void MemoBuffer::backspace()
{
    if (cursor_ == 0) return;
    moveLeft();
    deleteChar();
}

void MemoBuffer::deleteChar()
{
    if (cursor_ >= text_.size()) return;
    text_.erase(cursor_, isBreakAt(cursor_) ? 2 : 1);
}

void MemoBuffer::moveLeft()
{
    if (cursor_ == 0) return;
    cursor_ -= (cursor_ >= 2 && isBreakAt(cursor_ - 2)) ? 2 : 1;
}

void MemoBuffer::moveRight()
{
    if (cursor_ >= text_.size()) return;
    cursor_ += isBreakAt(cursor_) ? 2 : 1;
}

void MemoBuffer::moveToColumn(std::size_t start, std::size_t column)
{
    cursor_ = std::min(start + column, lineEnd(start));
}

// A nonzero start follows a break, so start - 2 is the end of the line above. In "ab\r\ncdef" a
// cursor at 7 is in column 3; moving up gives min(0 + 3, 2), offset 2.
void MemoBuffer::moveUp()
{
    const std::size_t start = lineStart(cursor_);
    if (start == 0) return;
    moveToColumn(lineStart(start - 2), cursor_ - start);
}

void MemoBuffer::moveDown()
{
    const std::size_t start = lineStart(cursor_);
    const std::size_t end = lineEnd(cursor_);
    if (end >= text_.size()) return;
    moveToColumn(end + 2, cursor_ - start);
}

void MemoBuffer::moveLineStart()
{
    cursor_ = lineStart(cursor_);
}

void MemoBuffer::moveLineEnd()
{
    cursor_ = lineEnd(cursor_);
}

// Text ending in a break yields a final empty line, and empty text yields one empty line. The
// views point into text_, so an edit makes them invalid.
std::vector<std::string_view> MemoBuffer::lines() const
{
    std::vector<std::string_view> result;
    const std::string_view all = text_;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = lineEnd(start);
        result.push_back(all.substr(start, end - start));
        if (end >= text_.size()) break;
        start = end + 2;
    }
    return result;
}

std::size_t MemoBuffer::cursorLine() const
{
    std::size_t line = 0;
    for (std::size_t p = 0; p + 2 <= cursor_; ++p)
        if (isBreakAt(p)) ++line;
    return line;
}

std::size_t MemoBuffer::cursorColumn() const
{
    return cursor_ - lineStart(cursor_);
}

// The length goes low byte first: 300 becomes 0x2C, 0x01. The record must hold 2 + capacity_
// bytes, and the part after the text is zeroed.
void MemoBuffer::getData(std::uint8_t* record) const
{
    const auto length = static_cast<std::uint16_t>(text_.size());
    record[0] = static_cast<std::uint8_t>(length & 0xFF);
    record[1] = static_cast<std::uint8_t>(length >> 8);
    std::fill(record + 2, record + 2 + capacity_, std::uint8_t{0});
    std::copy(text_.begin(), text_.end(), record + 2);
}

void MemoBuffer::setData(const std::uint8_t* record)
{
    const std::size_t length = std::min<std::size_t>(record[0] | (record[1] << 8), capacity_);
    setText(std::string_view(reinterpret_cast<const char*>(record + 2), length));
}

void MemoBuffer::setText(std::string_view text)
{
    text_.assign(text.substr(0, capacity_));
    cursor_ = 0;
}

} // namespace tv
