/*
 * Stores help topics by context number, converts them to and from a binary form, and lays a topic
 * out as lines for a window. index_ maps a context to a position in topics_, so several contexts
 * can share one topic. encode() and decode() must agree field by field, as the format has no tags
 * to tell fields apart. layoutHelpTopic() works on a single topic and turns reference offsets
 * within paragraphs into line and column positions.
 */
#include "tv/help_file.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace tv {

namespace {

// Builds the output in memory. Numbers go low byte first, so 300 is written as 0x2C, 0x01; u16()
// keeps just the low 16 bits of a value.
class ByteWriter {
public:
    void u8(unsigned v) { out_.push_back(static_cast<char>(v & 0xFF)); }
    void u16(std::size_t v)
    {
        u8(static_cast<unsigned>(v & 0xFF));
        u8(static_cast<unsigned>((v >> 8) & 0xFF));
    }
    void bytes(std::string_view text) { out_.append(text); }
    void text(std::string_view t)
    {
        u16(t.size());
        bytes(t);
    }
    std::string take() { return std::move(out_); }

private:
    std::string out_;
};

// Reads field by field; after the first read past the end every later read fails too.
class ByteReader {
public:
    explicit ByteReader(std::string_view in) : in_(in) {}
    bool ok() const { return ok_; }
    unsigned u8()
    {
        if (!need(1)) return 0;
        return static_cast<unsigned char>(in_[pos_++]);
    }
    std::uint16_t u16()
    {
        // Two statements fix the order of the reads; within one expression C++ would leave it
        // open.
        const unsigned lo = u8();
        const unsigned hi = u8();
        return static_cast<std::uint16_t>(lo | (hi << 8));
    }
    std::string bytes(std::size_t n)
    {
        if (!need(n)) return {};
        std::string result(in_.substr(pos_, n));
        pos_ += n;
        return result;
    }
    std::string text() { return bytes(u16()); }

private:
    bool need(std::size_t n)
    {
        // pos_ never passes the end, so this subtraction cannot wrap, while pos_ + n could.
        if (ok_ && in_.size() - pos_ >= n) return true;
        ok_ = false;
        return false;
    }
    std::string_view in_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

} // namespace

// Checks all contexts before changing anything, so a refused topic leaves the file as it was. The
// contexts are mapped to topics_.size() before the push, which is the position the topic then
// gets.
bool HelpFile::addTopic(const std::vector<std::uint16_t>& contexts, HelpTopic topic)
{
    for (const auto context : contexts)
        if (index_.count(context)) return false;
    for (const auto context : contexts)
        index_[context] = topics_.size();
    topics_.push_back(std::move(topic));
    return true;
}

// The pointer leads into this object, so it must not be used after the HelpFile is gone.
const HelpTopic* HelpFile::topic(std::uint16_t context) const
{
    const auto it = index_.find(context);
    return it == index_.end() ? nullptr : &topics_[it->second];
}

HelpTopic HelpFile::topicOrNotice(std::uint16_t context) const
{
    if (const HelpTopic* found = topic(context)) return *found;
    HelpTopic notice;
    notice.paragraphs.push_back(HelpParagraph{true, std::string(noTopicText)});
    return notice;
}

std::vector<std::uint16_t> HelpFile::contexts() const
{
    std::vector<std::uint16_t> result;
    for (const auto& [context, number] : index_)
        result.push_back(context);
    return result;
}

// The index goes before the topics, as pairs of context and topic position, and each text has its
// length in front.
std::string HelpFile::encode() const
{
    ByteWriter w;
    w.bytes(signature);
    w.u16(topics_.size());
    w.u16(index_.size());
    for (const auto& [context, number] : index_) {
        w.u16(context);
        w.u16(number);
    }
    for (const HelpTopic& t : topics_) {
        w.text(t.title);
        w.u16(t.paragraphs.size());
        for (const HelpParagraph& p : t.paragraphs) {
            w.u8(p.wrap ? 1 : 0);
            w.text(p.text);
        }
        w.u16(t.crossRefs.size());
        for (const HelpCrossRef& r : t.crossRefs) {
            w.u16(r.paragraph);
            w.u16(r.offset);
            w.u16(r.length);
            w.u16(r.target);
        }
    }
    return w.take();
}

// Returns nothing for a wrong signature, a repeated context, an index entry or reference out of
// range, or input that ends early. The counts come from the input, so each loop also tests ok()
// and stops once the data runs out instead of running to the stated count.
std::optional<HelpFile> HelpFile::decode(std::string_view bytes)
{
    ByteReader r(bytes);
    if (r.bytes(signature.size()) != signature) return std::nullopt;
    const std::size_t topicCount = r.u16();
    const std::size_t indexCount = r.u16();
    HelpFile file;
    for (std::size_t i = 0; i < indexCount && r.ok(); ++i) {
        const std::uint16_t context = r.u16();
        const std::uint16_t number = r.u16();
        if (number >= topicCount || file.index_.count(context)) return std::nullopt;
        file.index_[context] = number;
    }
    for (std::size_t i = 0; i < topicCount && r.ok(); ++i) {
        HelpTopic t;
        t.title = r.text();
        const std::size_t paragraphs = r.u16();
        for (std::size_t p = 0; p < paragraphs && r.ok(); ++p) {
            HelpParagraph paragraph;
            paragraph.wrap = r.u8() != 0;
            paragraph.text = r.text();
            t.paragraphs.push_back(std::move(paragraph));
        }
        const std::size_t refs = r.u16();
        for (std::size_t k = 0; k < refs && r.ok(); ++k) {
            HelpCrossRef ref;
            ref.paragraph = r.u16();
            ref.offset = r.u16();
            ref.length = r.u16();
            ref.target = r.u16();
            // A reference must lie inside its paragraph's text.
            if (r.ok() && (ref.paragraph >= t.paragraphs.size() ||
                           ref.offset + ref.length > t.paragraphs[ref.paragraph].text.size()))
                return std::nullopt;
            t.crossRefs.push_back(ref);
        }
        file.topics_.push_back(std::move(t));
    }
    // Reads past the end give zeros and empty strings, so a file cut off in mid-topic is caught
    // here at the latest.
    if (!r.ok()) return std::nullopt;
    return file;
}

std::optional<HelpFile> HelpFile::read(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return decode(bytes);
}

namespace {

// What a wrapped paragraph never breaks across lines: a run of text between blanks, with
// the cross-references inside it kept whole even when they hold blanks themselves.
struct Word {
    struct Ref {
        std::size_t offset, length;
        std::uint16_t target;
    };
    std::string text;
    std::vector<Ref> refs;
};

// refs must be in order of offset and must not overlap, since only the next one is compared with
// pos. In "see Road map, now" with a reference at 4 of length 8, the words are "see", "Road map,"
// and "now", and the reference has offset 0 in the second.
std::vector<Word> wordsOf(const std::string& text, const std::vector<HelpCrossRef>& refs)
{
    std::vector<Word> words;
    Word current;
    auto flush = [&] {
        if (!current.text.empty()) words.push_back(std::move(current));
        current = Word{};
    };
    std::size_t pos = 0, nextRef = 0;
    while (pos < text.size()) {
        if (nextRef < refs.size() && pos == refs[nextRef].offset) {
            const HelpCrossRef& ref = refs[nextRef++];
            current.refs.push_back({current.text.size(), ref.length, ref.target});
            current.text += text.substr(pos, ref.length);
            pos += ref.length;
            continue;
        }
        if (text[pos] == ' ')
            flush();
        else
            current.text.push_back(text[pos]);
        ++pos;
    }
    flush();
    return words;
}

} // namespace

HelpLayout layoutHelpTopic(const HelpTopic& topic, int width)
{
    // At least one column, or the loop that breaks long words would take off nothing and never
    // end.
    const std::size_t columns = static_cast<std::size_t>(std::max(width, 1));
    HelpLayout layout;
    if (!topic.title.empty()) {
        layout.lines.push_back(topic.title);
        layout.lines.emplace_back();
    }
    for (std::size_t p = 0; p < topic.paragraphs.size(); ++p) {
        const HelpParagraph& paragraph = topic.paragraphs[p];
        std::vector<HelpCrossRef> refs;
        for (const HelpCrossRef& ref : topic.crossRefs)
            if (ref.paragraph == p) refs.push_back(ref);
        if (!paragraph.wrap) {
            const int line = static_cast<int>(layout.lines.size());
            layout.lines.push_back(paragraph.text);
            for (const HelpCrossRef& ref : refs)
                layout.refs.push_back({line, ref.offset, ref.length, ref.target});
            continue;
        }
        std::string line;
        auto newLine = [&] {
            layout.lines.push_back(std::move(line));
            // A moved-from string has no guaranteed content, so it is cleared before it is used
            // again.
            line.clear();
        };
        for (Word& word : wordsOf(paragraph.text, refs)) {
            // A plain word longer than the window is broken; one holding a reference is not.
            while (word.refs.empty() && word.text.size() > columns) {
                // With 10 columns a word of 25 letters fills two lines, and the last 5 letters go
                // on as an ordinary word.
                if (!line.empty()) newLine();
                line = word.text.substr(0, columns);
                word.text.erase(0, columns);
                newLine();
            }
            if (word.text.empty()) continue;
            // The 1 is the joining blank: 4 columns used and a word of 6 need 11, too many for 10.
            if (!line.empty() && line.size() + 1 + word.text.size() > columns) newLine();
            if (!line.empty()) line += ' ';
            // Recorded before the word is added: lines.size() is the index this line will get, and
            // line.size() the column where the word starts.
            for (const Word::Ref& ref : word.refs)
                layout.refs.push_back({static_cast<int>(layout.lines.size()),
                                       static_cast<int>(line.size() + ref.offset),
                                       static_cast<int>(ref.length), ref.target});
            line += word.text;
        }
        // An empty wrapped paragraph still gives one blank line.
        if (!line.empty() || paragraph.text.empty()) newLine();
    }
    return layout;
}

} // namespace tv
