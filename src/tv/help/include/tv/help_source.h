#pragma once
// The help compiler: turns help source text into a HelpFile.
//
// Source syntax (help/README.md has the writer's version):
//
//   # a comment             a line whose first character is '#'
//   @context NAME NUMBER    names a help context for later lines
//   @topic C1[,C2...] Title starts a topic for one or more contexts (numbers, 0x-hex or names)
//   text lines              consecutive lines form one paragraph, wrapped to the window
//    an indented line       (first character a blank) is shown as it stands; it must fit
//                           the help window's helpTextWidth columns
//   an empty line           ends a paragraph and shows as an empty line
//   {Text:CONTEXT}          a cross-reference: shows Text, leads to the topic of CONTEXT
//   {{ and }}               a literal brace
//
// Text is plain ASCII. Every cross-reference must lead to a topic somewhere in the
// sources, and no context may have two topics.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tv/help_file.h"

namespace tv {

class HelpSourceCompiler {
public:
    // Reads the topics of one source file; problems go to errors() as "name:line: what".
    void addSource(std::string_view text, const std::string& fileName);
    // Checks the cross-references of all sources read; the file when there were no errors.
    std::optional<HelpFile> finish();
    const std::vector<std::string>& errors() const { return errors_; }

private:
    struct PendingRef {
        std::string place; // "name:line" for the message
        std::uint16_t target;
    };
    struct Topic {
        std::vector<std::uint16_t> contexts;
        HelpTopic topic;
        std::string place;
    };

    void error(const std::string& place, const std::string& message);
    std::optional<std::uint16_t> contextValue(std::string_view word, const std::string& place);
    void startTopic(std::string_view rest, const std::string& place);
    void defineContext(std::string_view rest, const std::string& place);
    void addTextLine(std::string_view line, const std::string& place);
    void endParagraph();
    bool parseInline(std::string_view line, std::string& text, std::vector<HelpCrossRef>& refs,
                     const std::string& place);

    std::vector<Topic> topics_;
    std::map<std::string, std::uint16_t, std::less<>> names_;
    std::vector<PendingRef> refs_;
    std::vector<std::string> errors_;
    bool inParagraph_ = false;
};

} // namespace tv
