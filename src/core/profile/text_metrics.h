#pragma once
// How much room a text takes in the plot's font, DejaVu Sans (Debian's fonts-dejavu-core,
// which the PDF and PNG outputs draw with and the SVG asks for): the advance widths of its
// printable ASCII glyphs, so that labels are laid out before any backend draws them.

#include <string_view>

#include "core/profile/drawing.h"

namespace gw {

// Above the baseline a label's box reaches the height of capitals and digits and a little
// more; below it the depth of descenders. In ems.
inline constexpr double textRise = 0.76;
inline constexpr double textDrop = 0.24;

// The advance width of one line of code page 437 text at the font size. A character beyond
// ASCII counts as wide as the widest digit-like glyph (an estimate: the plot's own texts are
// ASCII; only project names may hold others).
double textWidth(std::string_view cp437, double size, bool bold = false);

// The box of a text drawn at `at` with the style (not upward).
PictureBox textBox(PicturePoint at, std::string_view cp437, const TextStyle& style);

} // namespace gw
