#include "tv/terminal_buffer.h"

#include <algorithm>
#include <iterator>

namespace tv {

TerminalBuffer::TerminalBuffer(std::size_t capacity) : ring_(std::max<std::size_t>(capacity, 1)) {}

void TerminalBuffer::clear()
{
    head_ = tail_ = partialStart_ = 0;
    starts_.clear();
    lengths_.clear();
    longestComplete_ = 0;
    longestCount_ = 0;
}

std::size_t TerminalBuffer::partialLength() const
{
    return static_cast<std::size_t>(tail_ - partialStart_);
}

std::size_t TerminalBuffer::longestLine() const
{
    return std::max(longestComplete_, partialLength());
}

void TerminalBuffer::noteLength(std::size_t length)
{
    if (length > longestComplete_) {
        longestComplete_ = length;
        longestCount_ = 1;
    } else if (length == longestComplete_) {
        ++longestCount_;
    }
}

void TerminalBuffer::dropOldestLine()
{
    if (starts_.empty()) {
        // Only an unfinished line is held: it goes as a whole.
        head_ = partialStart_ = tail_;
        return;
    }
    const std::size_t length = lengths_.front();
    starts_.pop_front();
    lengths_.pop_front();
    head_ = starts_.empty() ? partialStart_ : starts_.front();
    // Only when the last line of the greatest length goes is the maximum looked for again,
    // so a report of equal lines never rescans.
    if (length == longestComplete_ && --longestCount_ == 0) {
        longestComplete_ = 0;
        for (const std::size_t l : lengths_)
            noteLength(l);
    }
}

// Appends text without carriage returns, a line at a time: the bytes are copied in at most
// two pieces (the ring may wrap), and each line feed records the line it ends.
void TerminalBuffer::append(std::string_view text)
{
    while (!text.empty()) {
        const std::size_t feed = text.find('\n');
        const std::size_t count = feed == std::string_view::npos ? text.size() : feed + 1;
        copyIn(text.substr(0, count));
        text.remove_prefix(count);
        if (feed == std::string_view::npos) break;
        const auto length = static_cast<std::size_t>(tail_ - 1 - partialStart_);
        starts_.push_back(partialStart_);
        lengths_.push_back(length);
        noteLength(length);
        partialStart_ = tail_;
    }
}

void TerminalBuffer::copyIn(std::string_view bytes)
{
    const std::size_t at = static_cast<std::size_t>(tail_ % ring_.size());
    const std::size_t first = std::min(bytes.size(), ring_.size() - at);
    std::copy_n(bytes.data(), first, ring_.data() + at);
    std::copy_n(bytes.data() + first, bytes.size() - first, ring_.data());
    tail_ += bytes.size();
}

void TerminalBuffer::write(std::string_view chunk)
{
    if (chunk.empty()) return;
    const auto returns = static_cast<std::size_t>(std::count(chunk.begin(), chunk.end(), '\r'));
    const std::size_t keptSize = chunk.size() - returns;
    if (keptSize > capacity()) {
        std::string text;
        text.reserve(keptSize);
        std::copy_if(chunk.begin(), chunk.end(), std::back_inserter(text),
                     [](char c) { return c != '\r'; });
        std::string_view kept = text;
        clear();
        kept.remove_prefix(kept.size() - capacity());
        // What is left starts inside a line; it still counts as the first line held.
        append(kept);
        return;
    }
    while (capacity() - size() < keptSize)
        dropOldestLine();
    // The text between the carriage returns, which are left out.
    while (!chunk.empty()) {
        const std::size_t cr = chunk.find('\r');
        append(chunk.substr(0, cr));
        if (cr == std::string_view::npos) break;
        chunk.remove_prefix(cr + 1);
    }
}

std::string TerminalBuffer::line(std::size_t index) const
{
    std::uint64_t from, to;
    if (index < starts_.size()) {
        from = starts_[index];
        to = from + lengths_[index];
    } else if (index == starts_.size()) {
        from = partialStart_;
        to = tail_;
    } else {
        return {};
    }
    std::string result;
    result.reserve(static_cast<std::size_t>(to - from));
    for (std::uint64_t p = from; p < to; ++p)
        result.push_back(at(p));
    return result;
}

std::string TerminalBuffer::contents() const
{
    std::string result;
    result.reserve(size());
    for (std::uint64_t p = head_; p < tail_; ++p)
        result.push_back(at(p));
    return result;
}

} // namespace tv
