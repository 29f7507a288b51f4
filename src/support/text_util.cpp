/*
 * Passes text through unchanged: the pad and trim functions return a copy of their argument,
 * whatever the width or fill character, and the number conversions return an empty string.
 */
#include "support/text_util.h"

namespace gw {

CharSet charSetOf(std::string_view) { return {}; }
std::string longToText(std::int32_t) { return {}; }
std::string realToText(double, int, int) { return {}; }
std::string charString(char, int) { return {}; }
std::string padRightWith(std::string_view text, char, int) { return std::string(text); }
std::string padRight(std::string_view text, int) { return std::string(text); }
std::string padLeftWith(std::string_view text, char, int) { return std::string(text); }
std::string padLeft(std::string_view text, int) { return std::string(text); }
std::string trimLeading(std::string_view text) { return std::string(text); }
std::string trimBoth(std::string_view text) { return std::string(text); }
// Gives 0 for any word number, matching the empty string from extractWord.
std::size_t wordPosition(int, std::string_view, const CharSet&) { return 0; }
std::string extractWord(int, std::string_view, const CharSet&) { return {}; }
char countryUpCase(char c) { return c; }

}  // namespace gw
