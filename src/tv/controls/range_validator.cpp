/*
 * Accepts whole numbers between two bounds. The filter checks the characters, then parse must turn
 * the whole text into a number that fits a long, and the bounds are checked last. error shows the
 * bounds in a message box.
 */
#include "tv/range_validator.h"

#include <charconv>
#include <limits>

#include "tv/message_box.h"

namespace tv {

namespace {
std::string charsFor(long min)
{
    return min < 0 ? "0123456789+-" : "0123456789+";
}
} // namespace

RangeValidator::RangeValidator(long min, long max)
    : FilterValidator(charsFor(min)), min_(min), max_(max)
{
}

std::optional<long> RangeValidator::parse(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
    unsigned long magnitude = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // Digits followed by anything else fail: in "12-3" reading stops at the minus, short of the
    // end.
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    constexpr auto limit = static_cast<unsigned long>(std::numeric_limits<long>::max());
    // A negative number may be one larger in magnitude, as long reaches one further down than up;
    // that magnitude does not fit a positive long, so the minimum is returned directly.
    if (magnitude > limit + (negative ? 1 : 0)) return std::nullopt;
    if (!negative) return static_cast<long>(magnitude);
    return magnitude == limit + 1 ? std::numeric_limits<long>::min()
                                  : -static_cast<long>(magnitude);
}

bool RangeValidator::isValid(std::string_view text) const
{
    if (!FilterValidator::isValid(text)) return false;
    const auto value = parse(text);
    return value && *value >= min_ && *value <= max_;
}

void RangeValidator::error()
{
    messageBox(errorText(), mfError | mfOKButton);
}

std::string RangeValidator::errorText() const
{
    return "Value not in the range " + std::to_string(min_) + " to " + std::to_string(max_);
}

} // namespace tv
