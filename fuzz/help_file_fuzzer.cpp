// The help file reader on any bytes: it never crashes, every topic of a file it takes can
// be laid out for the help window (and narrower), its cross-references land on the lines,
// and the file encodes back to one that decodes the same.

#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "tv/help_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto file = tv::HelpFile::decode({reinterpret_cast<const char*>(data), size});
    if (!file) return 0;
    for (const std::uint16_t context : file->contexts()) {
        const tv::HelpTopic topic = file->topicOrNotice(context);
        for (const int width : {tv::helpTextWidth, 12, 1}) {
            const tv::HelpLayout layout = tv::layoutHelpTopic(topic, width);
            for (const auto& ref : layout.refs)
                gw::fuzz::require(ref.line >= 0 &&
                                      static_cast<std::size_t>(ref.line) < layout.lines.size(),
                                  "a cross-reference lies on a line of the layout");
        }
    }
    (void)file->topicOrNotice(0xFFFF);
    const auto again = tv::HelpFile::decode(file->encode());
    gw::fuzz::require(again.has_value(), "an encoded help file decodes");
    gw::fuzz::require(again->encode() == file->encode(), "a help file encodes the same twice");
    return 0;
}
