// The SVG picture: its frame, what it holds, and texts from the project made safe for XML.
// (The batch tests have xmllint parse a whole picture and renderers draw it.)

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

std::string svgOf(const AlignmentDocument& doc, PlotOptions options)
{
    const PlotOutcome outcome = planProfilePlot(doc, options);
    EXPECT_TRUE(outcome.plot) << outcome.refusal;
    return outcome.plot ? plotSvg(*outcome.plot) : std::string();
}

TEST(ProfileSvg, HoldsTheGridTheLinesTheMarksAndTheTitleBlock)
{
    AlignmentDocument doc = test::failingCrest();
    doc.addPi({300, 47, 20, 11});
    PlotOptions options;
    options.range = {0, 400};
    options.width = 800;
    options.height = 400;
    options.exaggeration = 5;
    options.title = {"Road", "R-1", "A. Designer", "2024-03-01"};
    const std::string svg = svgOf(doc, options);
    EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0u);
    EXPECT_NE(svg.find("width=\"800\" height=\"400\" viewBox=\"0 0 800 400\""), std::string::npos);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
    // The tangents dashed, the profile, and one failing curve over it in red.
    EXPECT_EQ(count(svg, "<polyline"), 3u);
    EXPECT_EQ(count(svg, "stroke=\"#d00000\" stroke-width=\"3.00\""), 1u);
    EXPECT_EQ(count(svg, "<circle"), 2u);
    EXPECT_NE(svg.find(">PI 1+00.00</text>"), std::string::npos);
    EXPECT_NE(svg.find(">too short</text>"), std::string::npos);
    EXPECT_NE(svg.find(">L 40.00  K 11.4</text>"), std::string::npos);
    EXPECT_NE(svg.find(">PI 3+00.00</text>"), std::string::npos);
    EXPECT_NE(svg.find(">PC 0+80.00</text>"), std::string::npos);
    EXPECT_NE(svg.find(">+2.00%</text>"), std::string::npos);
    // Station labels as the DXF grid writes them; the axis titles; the title block.
    EXPECT_NE(svg.find(">2+00</text>"), std::string::npos);
    EXPECT_NE(svg.find(">Station</text>"), std::string::npos);
    EXPECT_NE(svg.find("rotate(-90"), std::string::npos);
    EXPECT_NE(svg.find(">Elevation</text>"), std::string::npos);
    for (const char* text : {">Road</text>", ">R-1</text>", ">A. Designer</text>",
                             ">2024-03-01</text>", ">0+00.00 to 4+00.00</text>", ">5.00</text>"})
        EXPECT_NE(svg.find(text), std::string::npos) << text;
}

TEST(ProfileSvg, PageSizedInMillimetres)
{
    PlotOptions options;
    options.range = {0, 200};
    options.page = PlotPage{PageSize::a4, true};
    options.unit = "m";
    const std::string svg = svgOf(test::singleCrest(), options);
    EXPECT_NE(svg.find("width=\"297.00mm\" height=\"210.00mm\" viewBox=\"0 0 841.89 595.28\""),
              std::string::npos);
    EXPECT_NE(svg.find(">Station (m)</text>"), std::string::npos);
    EXPECT_NE(svg.find(">Elevation (m)</text>"), std::string::npos);
}

TEST(ProfileSvg, ProjectTextIsEscaped)
{
    EXPECT_EQ(xmlText("R&D <\"1\">"), "R&amp;D &lt;&quot;1&quot;&gt;");
    // Code page 437 becomes UTF-8; a form feed (no XML character) becomes a blank.
    EXPECT_EQ(xmlText("\x81\x0C\x01"), "\xC3\xBC \xE2\x98\xBA");
    PlotOptions options;
    options.range = {60, 140};
    options.width = 400;
    options.title.projectName = "</text><script>";
    const std::string svg = svgOf(test::singleCrest(), options);
    EXPECT_EQ(svg.find("<script>"), std::string::npos);
    EXPECT_NE(svg.find("&lt;/text&gt;&lt;script&gt;"), std::string::npos);
}

} // namespace
} // namespace gw
