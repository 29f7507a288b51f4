#pragma once
// The one number syntax of the exchange file readers.

#include <optional>
#include <string_view>

namespace gw {

// Leading blanks are skipped; then an optional sign, digits with an optional decimal point and
// fraction (at least one digit in all) and an optional exponent ('E' or 'e', optional sign,
// digits). Nothing may follow, not even a blank. A text that breaks the syntax, or whose value
// lies outside the range of doubles (1e400, and 1e-400 likewise), gives no value; the readers
// then take 0. The decimal point is always '.', whatever the locale.
std::optional<double> fileTextToReal(std::string_view text);

} // namespace gw
