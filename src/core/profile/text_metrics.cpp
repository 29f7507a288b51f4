/*
 * Works out the width and the box of a line of text from fixed tables of glyph widths, without
 * asking a renderer. textBox places the width found by textWidth around the anchor point, so a
 * change to a table moves both results.
 */
#include "core/profile/text_metrics.h"

#include <array>

namespace gw {

namespace {

// Advance widths in thousandths of an em of ' ' (32) to '~' (126), as cairo reports them
// for DejaVu Sans Book and Bold without hinting.
constexpr std::array<short, 95> bookWidths = {
    318, 401, 460, 838, 636, 950, 780, 275, 390, 390, 500, 838, 318, 361,  318, 337, 636, 636, 636,
    636, 636, 636, 636, 636, 636, 636, 337, 337, 838, 838, 838, 531, 1000, 684, 686, 698, 770, 632,
    575, 775, 752, 295, 295, 656, 557, 863, 748, 787, 603, 787, 695, 635,  611, 732, 684, 989, 685,
    611, 685, 390, 337, 390, 838, 500, 500, 613, 635, 550, 635, 615, 352,  635, 634, 278, 278, 579,
    278, 974, 634, 612, 635, 635, 411, 521, 392, 634, 592, 818, 592, 592,  525, 636, 337, 636, 838};
constexpr std::array<short, 95> boldWidths = {
    348,  456, 521, 838, 696, 1002, 872, 306,  457, 457, 523, 838, 380, 415,  380, 365,
    696,  696, 696, 696, 696, 696,  696, 696,  696, 696, 400, 400, 838, 838,  838, 580,
    1000, 774, 762, 734, 830, 683,  683, 821,  837, 372, 372, 775, 637, 995,  837, 850,
    733,  850, 770, 720, 682, 812,  774, 1103, 771, 724, 725, 457, 365, 457,  838, 500,
    500,  675, 716, 593, 716, 678,  435, 716,  712, 343, 343, 665, 343, 1042, 712, 687,
    716,  716, 493, 595, 478, 712,  652, 924,  645, 652, 582, 712, 365, 712,  838};
// Used for every byte outside 32 to 126, control characters included.
constexpr short otherWidth = 850;

} // namespace

double textWidth(std::string_view cp437, double size, bool bold)
{
    const auto& widths = bold ? boldWidths : bookWidths;
    long thousandths = 0;
    // Counts bytes, so the text must still be in code page 437: in UTF-8 a character beyond ASCII
    // would be counted two or more times.
    for (char c : cp437) {
        const auto code = static_cast<unsigned char>(c);
        thousandths += code >= 32 && code < 127 ? widths[code - 32] : otherWidth;
    }
    // "10" in the book face at size 10 is 636 + 636 = 1272 thousandths, or 12.72 units.
    return static_cast<double>(thousandths) * size / 1000.0;
}

PictureBox textBox(PicturePoint at, std::string_view cp437, const TextStyle& style)
{
    const double width = textWidth(cp437, style.size, style.bold);
    // For a width of 30 at x = 100 the box runs from 100 to 130 with a start anchor, 85 to 115
    // with middle and 70 to 100 with end.
    double left = at.x;
    if (style.anchor == TextAnchor::middle) left -= width / 2;
    if (style.anchor == TextAnchor::end) left -= width;
    return {left, at.y - textRise * style.size, left + width, at.y + textDrop * style.size};
}

} // namespace gw
