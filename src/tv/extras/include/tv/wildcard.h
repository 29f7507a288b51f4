#pragma once
// File-name wildcards as the file dialog uses them.
//
// '*' matches any run of characters (none included), '?' exactly one character; every
// other character matches itself without regard to case, so "*.pgd" finds ROAD.PGD and
// road.pgd alike. "*.*" keeps its DOS meaning of "every file", names without a dot included.

#include <string_view>

namespace tv {

bool matchWildcard(std::string_view pattern, std::string_view name);

// True when the text holds '*' or '?'.
bool hasWildcard(std::string_view text);

} // namespace tv
