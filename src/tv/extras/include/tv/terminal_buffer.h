#pragma once
// The text store of a terminal view: a ring buffer of a fixed number of bytes that keeps
// the most recent text written to it, whole lines at a time.
//
// Writing follows the print preview's rules: carriage returns are removed, each line feed
// ends a line, and while a chunk does not fit the oldest line is dropped. So the buffer
// always starts at the beginning of a line, and a text longer than the buffer leaves only
// its most recent part. A single chunk longer than the whole buffer keeps its last
// `capacity` bytes.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

class TerminalBuffer {
public:
    static constexpr std::size_t defaultCapacity = 61440; // 0xF000

    explicit TerminalBuffer(std::size_t capacity = defaultCapacity);

    void write(std::string_view chunk);
    void clear();

    std::size_t capacity() const { return ring_.size(); }
    std::size_t size() const { return static_cast<std::size_t>(tail_ - head_); }
    // Line feeds held: the number of complete lines.
    std::size_t lineCount() const { return lengths_.size(); }
    // Lines to show: the complete lines, and the unfinished last one when it has text.
    std::size_t rowCount() const { return lineCount() + (partialLength() > 0 ? 1 : 0); }
    // The width of the longest line held, the unfinished last one included.
    std::size_t longestLine() const;

    // Line `index` (0 is the oldest held) without its line feed; empty past the end.
    std::string line(std::size_t index) const;
    // Everything held, oldest first.
    std::string contents() const;

private:
    std::size_t partialLength() const;
    void dropOldestLine();
    void noteLength(std::size_t length);
    void append(std::string_view text);
    void copyIn(std::string_view bytes);
    char at(std::uint64_t position) const { return ring_[position % ring_.size()]; }

    std::vector<char> ring_;
    // Absolute positions: the oldest byte held and one past the newest. A byte at absolute
    // position p lives in ring_[p % capacity].
    std::uint64_t head_ = 0, tail_ = 0;
    std::uint64_t partialStart_ = 0;   // start of the line not yet ended by a line feed
    std::deque<std::uint64_t> starts_; // start of each complete line
    std::deque<std::size_t> lengths_;  // its length without the line feed
    std::size_t longestComplete_ = 0;  // the greatest length in lengths_
    std::size_t longestCount_ = 0;     // how many lines have it
};

} // namespace tv
