#include "tv/text_layout.h"

#include <algorithm>

namespace tv {

namespace {

bool isBreak(char c)
{
    return c == '\r' || c == '\n';
}

// Wraps one paragraph (no line breaks inside) into lines of at most width characters.
void wrapParagraph(std::string_view para, int width, bool centred, std::vector<TextLine>& out)
{
    const auto w = static_cast<std::size_t>(width);
    auto emit = [&](std::string_view line) {
        const int len = static_cast<int>(line.size());
        out.push_back({centred ? std::max(0, (width - len) / 2) : 0, std::string(line)});
    };
    if (para.size() <= w) {
        emit(para);
        return;
    }
    while (!para.empty()) {
        if (para.size() <= w) {
            emit(para);
            return;
        }
        // The last blank that lets the line fit; a word wider than the line is cut.
        std::size_t cut = para.substr(0, w + 1).rfind(' ');
        std::size_t next = cut;
        if (cut == std::string_view::npos || cut == 0) {
            cut = next = w;
        } else {
            while (cut > 0 && para[cut - 1] == ' ')
                --cut;
        }
        emit(para.substr(0, cut));
        para.remove_prefix(next);
        while (!para.empty() && para.front() == ' ')
            para.remove_prefix(1);
    }
}

} // namespace

std::vector<TextLine> layoutText(std::string_view text, int width)
{
    std::vector<TextLine> lines;
    if (width <= 0) return lines;
    while (true) {
        std::size_t end = 0;
        while (end < text.size() && !isBreak(text[end]))
            ++end;
        std::string_view para = text.substr(0, end);
        const bool centred = !para.empty() && para.front() == centreMark;
        if (centred) para.remove_prefix(1);
        wrapParagraph(para, width, centred, lines);
        if (end == text.size()) break;
        std::size_t skip = 1;
        if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') skip = 2;
        text.remove_prefix(end + skip);
        if (text.empty()) break;
    }
    return lines;
}

} // namespace tv
