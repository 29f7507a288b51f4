#pragma once
// Text rules shared by the controls: hot letters between tildes, and the layout of a static
// text over a rectangle (a carriage return breaks the line, a line that begins with code 3 is
// centred, words wrap at the width).

#include <string>
#include <string_view>
#include <vector>

namespace tv {

// The mark that centres the rest of its line.
inline constexpr char centreMark = '\x03';

// The length of a text as shown, the tildes of its hot letter not counted.
int shownLength(std::string_view text);
// The text without its tildes.
std::string withoutTildes(std::string_view text);
// The hot letter (the first character between tildes) in upper case, or 0 when there is none.
char hotLetter(std::string_view text);

struct TextLine {
    int x = 0;          // first column of the line
    std::string text;   // what is shown there
    friend bool operator==(const TextLine&, const TextLine&) = default;
};

// Breaks a text into the lines a view of the given width shows. A carriage return (or a line
// feed, or the pair of them) ends a paragraph; a paragraph that begins with code 3 is centred,
// all its wrapped lines alike. Words wrap at blanks; a word wider than the view is cut.
std::vector<TextLine> layoutText(std::string_view text, int width);

}  // namespace tv
