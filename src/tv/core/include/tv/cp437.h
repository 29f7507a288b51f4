#pragma once
// The PC code page 437. Text inside the program is CP437 byte for byte; the terminal speaks
// Unicode. Every cell goes through one 256-entry table (the character set's own, in
// text/cp437.h), control codes included (0x01 is a smiling face on the PC screen, not a
// control character).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tv {

// The Unicode character that the PC screen shows for a CP437 code.
char32_t cp437ToUnicode(std::uint8_t code);

// The CP437 code a typed Unicode character stands for: printable characters only (codes
// 0x20 to 0xFF, without 0x7F), so that typing never inserts a control code. A few Unicode
// look-alikes map to the glyph the PC shows for them (Greek beta to 0xE1, micro sign to
// 0xE6, ohm sign to 0xEA). Empty when CP437 lacks the character.
std::optional<std::uint8_t> unicodeToCp437(char32_t c);

// Appends the UTF-8 form of one character.
void appendUtf8(std::string& out, char32_t c);
// CP437 text as UTF-8 (for the terminal, reports and tests).
std::string cp437ToUtf8(std::string_view cp437);
// UTF-8 text as CP437; characters that CP437 lacks and malformed bytes become '?'.
std::string utf8ToCp437(std::string_view utf8);

} // namespace tv
