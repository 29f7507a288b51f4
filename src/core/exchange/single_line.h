#pragma once

#include <string>
#include <string_view>

namespace gw {

// `text` with every carriage return and line feed replaced by a blank. The exchange files are
// line-based, so a project text that carries a line break (a damaged or hand-made project file
// can hold one) must not start a line of its own and be read as data or as a DXF group.
std::string singleLine(std::string_view text);

} // namespace gw
