// export landxml, import landxml [--profile NAME] and convert through .xml.

#include <gtest/gtest.h>

#include "batch_fixtures.h"
#include "batch_runner.h"
#include "core/exchange/landxml_file.h"
#include "core/files/project_file.h"
#include "core/support/recording_interaction.h"

namespace gw::testing {
namespace {

AlignmentDocument loadedProject(const std::string& path)
{
    AlignmentDocument doc;
    EXPECT_TRUE(loadProjectFile(path, doc).ok()) << path;
    return doc;
}

TEST(BatchLandXml, ExportIsTheMenusFileInMetersDatedBySourceDateEpoch)
{
    TempDir dir;
    const std::string project = dir.file("road.pgd");
    saveProject(roadProject(), project);
    const std::string out = dir.file("road.xml");
    const RunResult result = runBatch({"export", "landxml", project, out}, dated(march1994));
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "File written to\n" + out + "\n");

    const AlignmentDocument doc = roadProject();
    RecordingInteraction ui;
    const std::string expected = dir.file("expected.xml");
    writeLandXmlFile(expected, {proposedAlignmentName(doc), LinearUnit::meter},
                     utcClockReading(762883620), doc, ui);
    EXPECT_EQ(readBytes(out), readBytes(expected));
    EXPECT_NE(readBytes(out).find("date=\"1994-03-05\" time=\"16:07:00\""), std::string::npos);
}

TEST(BatchLandXml, ImportTakesTheProfileNamedElseTheFirst)
{
    TempDir dir;
    const std::string in = LANDXML_FIXTURES "/two_alignments.xml";
    struct Case {
        std::vector<std::string> options;
        double firstStation;
    };
    for (const Case& c : {Case{{}, 10500.0}, Case{{"--profile", "Ramp A FG"}, 300.0},
                          Case{{"--profile=Ramp A"}, 300.0}}) {
        std::vector<std::string> args = {"import", "landxml", in, dir.file("p.pgd"), "--force"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const RunResult result = runBatch(args);
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(loadedProject(dir.file("p.pgd")).piAt(0).station, c.firstStation);
    }

    const RunResult unknown =
        runBatch({"import", "landxml", in, dir.file("q.pgd"), "--profile", "Ramp B"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.err, "gradewise-batch: " + in +
                               ": The file holds no profile named Ramp B.\n"
                               "Its profiles: Route 9 FG (Route 9), Ramp A FG (Ramp A)\n");
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"p.pgd"}));
}

TEST(BatchLandXml, ConvertThroughXmlKeepsTheProfile)
{
    TempDir dir;
    const std::string project = dir.file("road.pgd");
    saveProject(roadProject(), project);
    ASSERT_EQ(runBatch({"convert", project, dir.file("road.xml")}).status, 0);
    const RunResult result = runBatch({"convert", dir.file("road.xml"), dir.file("back.pgd")});
    EXPECT_EQ(result.status, 0) << result.err;

    const AlignmentDocument original = roadProject();
    const AlignmentDocument back = loadedProject(dir.file("back.pgd"));
    EXPECT_EQ(back.endGrades(), original.endGrades());
    ASSERT_EQ(back.piCount(), original.piCount());
    for (int i = 0; i < original.piCount(); ++i) {
        EXPECT_EQ(back.piAt(i).station, original.piAt(i).station);
        EXPECT_EQ(back.piAt(i).elevation, original.piAt(i).elevation);
        EXPECT_EQ(back.piAt(i).curveLength, original.piAt(i).curveLength);
    }
}

} // namespace
} // namespace gw::testing
