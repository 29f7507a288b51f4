// The SVG picture: its frame, what it holds, and texts from the project made safe for XML.
// (The batch tests have xmllint parse a whole picture and a renderer draw it.)

#include <gtest/gtest.h>

#include "core/profile/profile_svg.h"
#include "profile_fixtures.h"

namespace gw {
namespace {

std::size_t count(const std::string& text, std::string_view what)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST(ProfileSvg, HoldsTheGridTheLinesAndTheMarks)
{
    AlignmentDocument doc = test::failingCrest();
    doc.addPi({300, 47, 20, 11});
    const std::string svg = profileSvg(doc, {{0, 400}, 800, 400});
    EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0u);
    EXPECT_NE(svg.find("width=\"800\" height=\"400\" viewBox=\"0 0 800 400\""), std::string::npos);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
    // The tangents dashed, the profile, and one failing curve over it in red.
    EXPECT_EQ(count(svg, "<polyline"), 3u);
    EXPECT_EQ(count(svg, "stroke=\"#d00000\" stroke-width=\"3.00\""), 1u);
    EXPECT_EQ(count(svg, "<circle"), 2u);
    EXPECT_NE(svg.find(">PI 1 1+00.00</text>"), std::string::npos);
    EXPECT_NE(svg.find(">too short</text>"), std::string::npos);
    EXPECT_NE(svg.find(">PI 2 3+00.00</text>"), std::string::npos);
    EXPECT_EQ(count(svg, ">PC</text>"), 2u);
    // Station labels every 100 as the DXF grid writes them; the exaggeration above.
    EXPECT_NE(svg.find(">2+00</text>"), std::string::npos);
    EXPECT_NE(svg.find(">Exaggeration "), std::string::npos);
    EXPECT_NE(svg.find(">Sta 0+00.00 to 4+00.00</text>"), std::string::npos);
}

TEST(ProfileSvg, ProjectTextIsEscaped)
{
    EXPECT_EQ(xmlText("R&D <\"1\">"), "R&amp;D &lt;&quot;1&quot;&gt;");
    // Code page 437 becomes UTF-8; a form feed (no XML character) becomes a blank.
    EXPECT_EQ(xmlText("\x81\x0C\x01"), "\xC3\xBC \xE2\x98\xBA");
    AlignmentDocument doc = test::singleCrest();
    ProjectInfo info;
    info.projectName = "</text><script>";
    doc.setProjectInfo(info);
    const std::string svg = profileSvg(doc, {{60, 140}, 400, 300});
    EXPECT_EQ(svg.find("<script>"), std::string::npos);
    EXPECT_NE(svg.find("&lt;/text&gt;&lt;script&gt;"), std::string::npos);
}

} // namespace
} // namespace gw
