#pragma once
// The PC character set (code page 437) and its Unicode forms.
//
// Project texts are kept in code page 437 byte for byte, as the project file stores them.
// Text that leaves the program for people on Linux (the report file, the printer) is UTF-8.

#include <string>
#include <string_view>

namespace gw {

// The Unicode character a PC screen shows for a byte: 0x01 to 0x1F and 0x7F are the PC's
// pictures (smileys, arrows, the house), 0x00 is a blank.
char32_t cp437ToUnicode(unsigned char code);

// Appends text of code page 437 as UTF-8 for a text file. Tab, line feed, form feed and
// carriage return keep their meaning as controls; every other byte becomes its glyph.
void appendCp437TextAsUtf8(std::string& out, std::string_view cp437);

// appendCp437TextAsUtf8 into a new string.
std::string cp437TextToUtf8(std::string_view cp437);

// Host text (UTF-8, as file names come from the system) in code page 437, for showing it
// among the program's own texts: ASCII stays, a character the PC shows is its code, and
// anything else (or a malformed byte) becomes '?'.
std::string utf8ToCp437(std::string_view utf8);

// Host file names are UTF-8 bytes; the program shows and takes them among its own texts,
// in code page 437. These two are the one place where a path crosses between the two.
//
// A host path as display text: utf8ToCp437 (a character the PC lacks shows as '?', so the
// text may stand for more than one host name: keep the host bytes of a listed name).
std::string hostPathToText(std::string_view hostPath);
// Display text (a typed or shown name) as a host path: ASCII bytes stay as they are, control
// codes included, and every code from 0x80 up becomes the UTF-8 form of its glyph. So
// hostPathToText(textToHostPath(t)) == t for every text t.
std::string textToHostPath(std::string_view text);

} // namespace gw
