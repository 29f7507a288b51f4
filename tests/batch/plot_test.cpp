// plot: the profile as an SVG picture that xmllint parses and a real renderer draws.

#include <gtest/gtest.h>

#include "batch_fixtures.h"
#include "batch_runner.h"

namespace gw::testing {
namespace {

bool have(const std::string& program)
{
    return runProgram({"sh", "-c", "command -v " + program}, "").status == 0;
}

class BatchPlot : public ::testing::Test {
protected:
    void SetUp() override
    {
        saveProject(roadProject(), road);
        saveProject(singleCurveProject(), crest);
    }

    TempDir dir;
    const std::string road = dir.file("road.pgd");
    const std::string crest = dir.file("crest.pgd");
    const std::string svg = dir.file("road.svg");
};

TEST_F(BatchPlot, APictureThatParsesAndRenders)
{
    const RunResult result = runBatch({"plot", road, "-o", svg});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "File written to\n" + svg + "\n");
    const std::string picture = readBytes(svg);
    EXPECT_NE(picture.find("width=\"1200\" height=\"600\""), std::string::npos);
    // The project name in UTF-8, the range from the first PC to the last PT with a tenth
    // more on either side (900 and 2050, 115 beyond each).
    EXPECT_NE(picture.find(">Caf\xC3\xA9 Road</text>"), std::string::npos);
    EXPECT_NE(picture.find(">Sta 7+85.00 to 21+65.00</text>"), std::string::npos);
    // The two curves at speed 50 are too short for the AASHTO criterion.
    EXPECT_NE(picture.find(">PI 1 10+00.00</text>"), std::string::npos);
    EXPECT_NE(picture.find(">PI 2 15+00.00</text>"), std::string::npos);

    if (!have("xmllint")) GTEST_SKIP() << "xmllint is not installed";
    const RunResult lint = runProgram({"xmllint", "--noout", svg}, "");
    EXPECT_EQ(lint.status, 0) << lint.err;

    if (!have("rsvg-convert")) GTEST_SKIP() << "rsvg-convert (librsvg2-bin) is not installed";
    const std::string png = dir.file("road.png");
    const RunResult render = runProgram({"rsvg-convert", svg, "-o", png}, "");
    ASSERT_EQ(render.status, 0) << render.err;
    const std::string image = readBytes(png);
    ASSERT_GT(image.size(), 24u);
    EXPECT_EQ(image.substr(1, 3), "PNG");
    // The PNG header's width and height (big-endian at 16 and 20).
    const auto word = [&](std::size_t at) {
        return (static_cast<unsigned char>(image[at]) << 24) |
               (static_cast<unsigned char>(image[at + 1]) << 16) |
               (static_cast<unsigned char>(image[at + 2]) << 8) |
               static_cast<unsigned char>(image[at + 3]);
    };
    EXPECT_EQ(word(16), 1200u);
    EXPECT_EQ(word(20), 600u);
}

TEST_F(BatchPlot, RangeAndSizeFromTheOptions)
{
    const RunResult result = runBatch({"plot", crest, "-o", svg, "--from", "50", "--to=150",
                                       "--width", "640", "--height", "300"});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string picture = readBytes(svg);
    EXPECT_NE(picture.find("width=\"640\" height=\"300\""), std::string::npos);
    EXPECT_NE(picture.find(">Sta 0+50.00 to 1+50.00</text>"), std::string::npos);
    EXPECT_NE(picture.find(">too short</text>"), std::string::npos);
    EXPECT_NE(picture.find("#d00000"), std::string::npos) << "the failing curve in red";
    // Only --to: --from stays at the whole profile's start.
    ASSERT_EQ(runBatch({"plot", crest, "-o", svg, "--to", "200"}).status, 0);
    EXPECT_NE(readBytes(svg).find(">Sta 0+76.00 to 2+00.00</text>"), std::string::npos);
}

TEST_F(BatchPlot, RefusalsAndBadUsage)
{
    const std::string empty = dir.file("empty.pgd");
    saveProject(AlignmentDocument(), empty);
    const struct {
        std::vector<std::string> args;
        int status;
        const char* message;
    } cases[] = {
        {{"plot", crest}, 2, "plot needs -o FILE.svg"},
        {{"plot", crest, "-o", svg, "--width", "10"},
         2,
         "--width 10 is not a whole number from 200"},
        {{"plot", crest, "-o", svg, "--height", "300.5"},
         2,
         "--height 300.5 is not a whole number"},
        {{"plot", crest, "-o", svg, "--from", "200", "--to", "100"}, 2, "is empty"},
        {{"plot", empty, "-o", svg}, 1, "the project has no PIs"},
        {{"plot", dir.file("missing.pgd"), "-o", svg}, 2, ""},
    };
    for (const auto& c : cases) {
        const RunResult result = runBatch(c.args);
        EXPECT_EQ(result.status, c.status) << c.args.back() << "\n" << result.err;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    }
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"crest.pgd", "empty.pgd", "road.pgd"}))
        << "no picture, no temporary file left";
}

} // namespace
} // namespace gw::testing
