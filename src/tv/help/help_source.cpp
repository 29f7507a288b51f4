/*
 * Compiles help text with @topic and @context lines into a HelpFile. addSource() adds each source
 * to the same topics, names and errors; finish() then runs the checks that need all topics and
 * returns the file only if no error was recorded. An error does not stop the work, so one run can
 * report several. A context name has to be defined before the line that uses it, also across
 * sources, while a reference by number may point to a topic that comes later.
 */
#include "tv/help_source.h"

#include <cctype>
#include <charconv>
#include <set>

namespace tv {

namespace {

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

// Splits off the first blank-separated word.
std::string_view firstWord(std::string_view& rest)
{
    // Only ' ' ends a word. When there is none, min() turns npos into the full length and rest
    // ends up empty.
    rest = trimmed(rest);
    const std::size_t end = std::min(rest.find(' '), rest.size());
    const std::string_view word = rest.substr(0, end);
    rest = trimmed(rest.substr(end));
    return word;
}

} // namespace

void HelpSourceCompiler::error(const std::string& place, const std::string& message)
{
    errors_.push_back(place + ": " + message);
}

// Names are tried first, then numbers: "0x1F" gives 31. A bare "0x" is too short for the
// hexadecimal branch and fails, as from_chars() stops at the 'x'.
std::optional<std::uint16_t> HelpSourceCompiler::contextValue(std::string_view word,
                                                              const std::string& place)
{
    if (const auto named = names_.find(word); named != names_.end()) return named->second;
    int base = 10;
    std::string_view digits = word;
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        base = 16;
        digits.remove_prefix(2);
    }
    unsigned value = 0;
    const auto [end, ec] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    // from_chars() accepts a valid beginning, so the end pointer has to be compared to refuse
    // "12ab".
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() ||
        value > 0xFFFF) {
        error(place,
              "\"" + std::string(word) +
                  "\" is neither a help context number (0 to 65535) nor a name given by @context");
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

// firstWord() shortens rest each time, so anything left over is a third word and an error. A name
// starting with a digit is refused because contextValue() would prefer it to the number. The value
// may itself be an earlier name, and defining a name again affects just the lines after it.
void HelpSourceCompiler::defineContext(std::string_view rest, const std::string& place)
{
    const std::string_view name = firstWord(rest);
    const std::string_view number = firstWord(rest);
    if (name.empty() || number.empty() || !rest.empty() ||
        std::isdigit(static_cast<unsigned char>(name.front()))) {
        error(place, "@context needs a name and a number");
        return;
    }
    if (const auto value = contextValue(number, place)) names_[std::string(name)] = *value;
}

// For "@topic 10,20 Road building" the list is "10,20" and the title "Road building"; a blank
// after the comma would move the 20 into the title. The topic is added even with errors, so that
// the text after it has a place to go.
void HelpSourceCompiler::startTopic(std::string_view rest, const std::string& place)
{
    const std::string_view list = firstWord(rest);
    Topic topic;
    topic.place = place;
    topic.topic.title = std::string(rest);
    std::size_t from = 0;
    // The <= lets "10," reach its empty last item, which contextValue() reports.
    while (from <= list.size() && !list.empty()) {
        const std::size_t comma = std::min(list.find(',', from), list.size());
        if (const auto value = contextValue(list.substr(from, comma - from), place))
            topic.contexts.push_back(*value);
        from = comma + 1;
    }
    if (list.empty()) error(place, "@topic needs a help context");
    if (topic.topic.title.empty()) error(place, "@topic needs a title after its help contexts");
    topics_.push_back(std::move(topic));
}

// Offsets count in the text without markup: "See {Roads:12}." gives "See Roads." with a reference
// at 4 of length 5. On failure text and refs may be partly filled, and the caller drops them.
bool HelpSourceCompiler::parseInline(std::string_view line, std::string& text,
                                     std::vector<HelpCrossRef>& refs, const std::string& place)
{
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (static_cast<unsigned char>(c) >= 0x80 || c == '\t' ||
            (static_cast<unsigned char>(c) < 0x20)) {
            error(place,
                  "only plain ASCII text and blanks may be used (no tabs or other characters)");
            return false;
        }
        // Doubled braces are tested first, so that "{{" does not open a reference.
        if ((c == '{' || c == '}') && i + 1 < line.size() && line[i + 1] == c) {
            text.push_back(c);
            ++i;
            continue;
        }
        if (c == '}') {
            error(place, "a '}' without its '{' (write }} for a brace)");
            return false;
        }
        if (c != '{') {
            text.push_back(c);
            continue;
        }
        const std::size_t close = line.find('}', i);
        if (close == std::string_view::npos) {
            error(place, "a cross-reference is not closed by '}'");
            return false;
        }
        const std::string_view inside = line.substr(i + 1, close - i - 1);
        // The last colon separates the two parts, so the shown text may hold colons itself.
        const std::size_t colon = inside.rfind(':');
        if (colon == std::string_view::npos || colon == 0 ||
            inside.find('{') != std::string_view::npos) {
            error(place, "a cross-reference reads {Text:context}");
            return false;
        }
        const auto target = contextValue(trimmed(inside.substr(colon + 1)), place);
        if (!target) return false;
        HelpCrossRef ref;
        ref.offset = static_cast<std::uint16_t>(text.size());
        ref.length = static_cast<std::uint16_t>(colon);
        ref.target = *target;
        refs.push_back(ref);
        refs_.push_back(PendingRef{place, *target});
        text.append(inside.substr(0, colon));
        i = close;
    }
    return true;
}

void HelpSourceCompiler::endParagraph()
{
    inParagraph_ = false;
}

// Plain lines are joined by a blank into one wrapped paragraph. An empty line, or one starting
// with a blank, becomes a paragraph of its own and ends the running one. topics_ must not be
// empty, which addSource() checks.
void HelpSourceCompiler::addTextLine(std::string_view line, const std::string& place)
{
    HelpTopic& topic = topics_.back().topic;
    const bool verbatim = line.empty() || line.front() == ' ';
    std::string text;
    std::vector<HelpCrossRef> refs;
    if (!parseInline(line, text, refs, place)) return;
    if (verbatim || !inParagraph_) {
        topic.paragraphs.push_back(HelpParagraph{!verbatim, {}});
        inParagraph_ = !verbatim;
    } else {
        topic.paragraphs.back().text += ' ';
    }
    HelpParagraph& paragraph = topic.paragraphs.back();
    if (verbatim && static_cast<int>(text.size()) > helpTextWidth)
        error(place, "a line shown as it stands is wider than the help window (" +
                         std::to_string(helpTextWidth) + " columns)");
    const auto number = static_cast<std::uint16_t>(topic.paragraphs.size() - 1);
    for (HelpCrossRef& ref : refs) {
        ref.paragraph = number;
        // Has to come before the text is appended: with "Build a " already there, 8 characters, a
        // reference at 0 in the new line moves to 8.
        ref.offset = static_cast<std::uint16_t>(ref.offset + paragraph.text.size());
        topic.crossRefs.push_back(ref);
    }
    paragraph.text += text;
    // Lengths and offsets in the help file have 16 bits.
    if (paragraph.text.size() > 0xFFFF) error(place, "paragraph too long");
}

void HelpSourceCompiler::addSource(std::string_view source, const std::string& fileName)
{
    // A later source goes on with the last topic, but its text starts a new paragraph.
    endParagraph();
    int lineNumber = 0;
    while (!source.empty()) {
        const std::size_t end = std::min(source.find('\n'), source.size());
        std::string_view line = source.substr(0, end);
        source.remove_prefix(std::min(end + 1, source.size()));
        ++lineNumber;
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.remove_suffix(1);
        const std::string place = fileName + ":" + std::to_string(lineNumber);
        // Skipped without ending the paragraph, so a comment may stand between its lines.
        if (!line.empty() && line.front() == '#') continue;
        if (!line.empty() && line.front() == '@') {
            endParagraph();
            std::string_view rest = line.substr(1);
            const std::string_view directive = firstWord(rest);
            if (directive == "topic")
                startTopic(rest, place);
            else if (directive == "context")
                defineContext(rest, place);
            else
                error(place, "unknown directive @" + std::string(directive));
            continue;
        }
        if (topics_.empty()) {
            if (!trimmed(line).empty()) error(place, "text before the first @topic");
            continue;
        }
        if (line.empty()) {
            endParagraph();
            // Blank lines at the start of a topic show nothing; between paragraphs they do.
            if (!topics_.back().topic.paragraphs.empty()) addTextLine(line, place);
            continue;
        }
        addTextLine(line, place);
    }
    endParagraph();
}

std::optional<HelpFile> HelpSourceCompiler::finish()
{
    HelpFile file;
    std::set<std::uint16_t> known;
    for (Topic& t : topics_) {
        auto& paragraphs = t.topic.paragraphs;
        // Drops blank lines at the end of a topic. They hold no references, so the paragraph
        // numbers in crossRefs stay right.
        while (!paragraphs.empty() && paragraphs.back().text.empty() && !paragraphs.back().wrap)
            paragraphs.pop_back();
        // insert() fails for a context seen before, whether in another topic or twice in the same
        // list.
        for (const auto context : t.contexts)
            if (!known.insert(context).second)
                error(t.place, "help context " + std::to_string(context) + " already has a topic");
        if (!t.contexts.empty()) file.addTopic(t.contexts, t.topic);
    }
    for (const PendingRef& ref : refs_)
        if (!known.count(ref.target))
            error(ref.place, "cross-reference to help context " + std::to_string(ref.target) +
                                 ", which has no topic");
    if (!errors_.empty()) return std::nullopt;
    return file;
}

} // namespace tv
