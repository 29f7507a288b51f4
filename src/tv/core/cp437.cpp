#include "tv/cp437.h"

#include <utility>

#include "text/cp437.h"

namespace tv {

namespace {

// The glyphs of the codes are the character set's own table (text/cp437.h), which the
// core's texts and the host file names use too. Typing takes a few more Unicode characters:
// these stand for a CP437 glyph without being its table entry.
constexpr std::pair<char32_t, std::uint8_t> lookAlikes[] = {
    {0x03B2, 0xE1}, // Greek small beta, shown as the PC's sharp s
    {0x03BC, 0xE6}, // Greek small mu, the PC's micro sign
    {0x2126, 0xEA}, // ohm sign, the PC's capital omega
    {0x2205, 0xED}, // empty set, the PC's phi
    {0x2208, 0xEE}, // element of, the PC's epsilon
};

} // namespace

char32_t cp437ToUnicode(std::uint8_t code)
{
    return gw::cp437ToUnicode(code);
}

std::optional<std::uint8_t> unicodeToCp437(char32_t c)
{
    if (c >= 0x20 && c < 0x7F) return static_cast<std::uint8_t>(c);
    for (int code = 0x80; code < 0x100; ++code)
        if (cp437ToUnicode(static_cast<std::uint8_t>(code)) == c)
            return static_cast<std::uint8_t>(code);
    for (const auto& [u, code] : lookAlikes)
        if (u == c) return code;
    return std::nullopt;
}

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string cp437ToUtf8(std::string_view cp437)
{
    std::string out;
    out.reserve(cp437.size());
    for (char ch : cp437)
        appendUtf8(out, cp437ToUnicode(static_cast<std::uint8_t>(ch)));
    return out;
}

std::string utf8ToCp437(std::string_view utf8)
{
    std::string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto b = static_cast<std::uint8_t>(utf8[i]);
        int need = 0;
        char32_t c = 0;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            c = b & 0x1F;
            need = 1;
        } else if ((b & 0xF0) == 0xE0) {
            c = b & 0x0F;
            need = 2;
        } else if ((b & 0xF8) == 0xF0) {
            c = b & 0x07;
            need = 3;
        } else {
            out += '?';
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        bool ok = true;
        for (int k = 0; k < need; ++k, ++j) {
            if (j >= utf8.size() || (static_cast<std::uint8_t>(utf8[j]) & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            c = (c << 6) | (static_cast<std::uint8_t>(utf8[j]) & 0x3F);
        }
        if (!ok) {
            out += '?';
            ++i;
            continue;
        }
        i = j;
        // Control codes pass unchanged: they are line breaks and centring marks in texts.
        if (c < 0x20 || c == 0x7F) {
            out += static_cast<char>(c);
            continue;
        }
        const auto code = unicodeToCp437(c);
        out += code ? static_cast<char>(*code) : '?';
    }
    return out;
}

} // namespace tv
