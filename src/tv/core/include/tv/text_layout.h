#pragma once
// The layout of a static text over a rectangle: a carriage return breaks the line, a line
// that begins with code 3 is centred, words wrap at the width.

#include <string>
#include <string_view>
#include <vector>

namespace tv {

// The mark that centres the rest of its line.
inline constexpr char centreMark = '\x03';

struct TextLine {
    int x = 0;        // first column of the line
    std::string text; // what is shown there
    friend bool operator==(const TextLine&, const TextLine&) = default;
};

// Breaks a text into the lines a view of the given width shows. A carriage return (or a line
// feed, or the pair of them) ends a paragraph; a paragraph that begins with code 3 is centred,
// all its wrapped lines alike. Words wrap at blanks; a word wider than the view is cut.
std::vector<TextLine> layoutText(std::string_view text, int width);

} // namespace tv
