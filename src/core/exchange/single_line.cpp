/*
 * Works on a copy, one for one: CR LF becomes two blanks.
 */
#include "core/exchange/single_line.h"

namespace gw {

std::string singleLine(std::string_view text)
{
    std::string line(text);
    for (char& c : line)
        if (c == '\r' || c == '\n') c = ' ';
    return line;
}

} // namespace gw
