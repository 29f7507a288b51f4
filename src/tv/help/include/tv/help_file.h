#pragma once
// The help file: topics numbered by help context, with cross-references between them.
//
// Layout of the file (numbers little-endian, texts in the PC character set):
//
//   offset 0   8 bytes   signature "GWHelp1" followed by the byte 0x1A
//              uint16    number of topics T
//              uint16    number of index entries N
//              N times   uint16 help context, uint16 topic number (0 .. T-1)
//              T times   a topic:
//                          uint16 title length, the title's bytes
//                          uint16 number of paragraphs P, then P times:
//                            uint8 kind (1 wrapped to the window's width, 0 a line as it
//                            stands), uint16 length, the text's bytes
//                          uint16 number of cross-references R, then R times:
//                            uint16 paragraph, uint16 offset in its text, uint16 length,
//                            uint16 help context of the topic it leads to
//
// Several contexts may share one topic. Files are written by the help compiler of the build
// (help/) and read whole by HelpFile::read.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

// The text columns of the help window (50 wide: its frame and a blank margin each side).
// Lines shown as they stand must fit them; the help compiler refuses wider ones.
inline constexpr int helpTextWidth = 46;

struct HelpCrossRef {
    std::uint16_t paragraph = 0;
    std::uint16_t offset = 0; // in the paragraph's text
    std::uint16_t length = 0;
    std::uint16_t target = 0; // help context
    friend bool operator==(const HelpCrossRef&, const HelpCrossRef&) = default;
};

struct HelpParagraph {
    bool wrap = true; // false: one line shown as it stands
    std::string text;
    friend bool operator==(const HelpParagraph&, const HelpParagraph&) = default;
};

struct HelpTopic {
    std::string title;
    std::vector<HelpParagraph> paragraphs;
    std::vector<HelpCrossRef> crossRefs; // in reading order
    friend bool operator==(const HelpTopic&, const HelpTopic&) = default;
};

class HelpFile {
public:
    static constexpr std::string_view signature{"GWHelp1\x1A", 8};
    static constexpr std::string_view noTopicText = "No help available in this context.";

    // Adds a topic for the given contexts; false, with nothing added, when one of them
    // already has a topic.
    bool addTopic(const std::vector<std::uint16_t>& contexts, HelpTopic topic);

    // The topic of a context, or nullptr when the file has none for it.
    const HelpTopic* topic(std::uint16_t context) const;
    // The topic of a context; for an unknown context a topic saying that no help is
    // available, so that the help window always has something to show.
    HelpTopic topicOrNotice(std::uint16_t context) const;
    std::vector<std::uint16_t> contexts() const;
    std::size_t topicCount() const { return topics_.size(); }

    std::string encode() const;
    // Nothing when the bytes are not a well-formed help file.
    static std::optional<HelpFile> decode(std::string_view bytes);
    // Nothing when the file cannot be read or is not a help file.
    static std::optional<HelpFile> read(const std::filesystem::path& path);

private:
    std::vector<HelpTopic> topics_;
    std::map<std::uint16_t, std::size_t> index_;
};

// A topic laid out for a window of a given width: its title, a blank line, then its
// paragraphs, wrapped at blanks; a cross-reference is never broken across lines.
struct HelpLayout {
    struct Ref {
        int line = 0, column = 0, length = 0;
        std::uint16_t target = 0;
        friend bool operator==(const Ref&, const Ref&) = default;
    };
    std::vector<std::string> lines;
    std::vector<Ref> refs; // in reading order
};

HelpLayout layoutHelpTopic(const HelpTopic& topic, int width);

} // namespace tv
