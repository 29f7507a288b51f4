// report: the same bytes as the print driver's report file, dated by SOURCE_DATE_EPOCH.

#include <gtest/gtest.h>

#include "batch_fixtures.h"
#include "batch_runner.h"
#include "reports/print_report.h"
#include "support/recording_interaction.h"

namespace gw::testing {
namespace {

// The report file that Print to File writes for the project at path, on 5 March 1994.
std::string printedReport(const AlignmentDocument& doc, const std::string& path)
{
    RecordingInteraction ui;
    PrintJob job;
    job.destination = destFile;
    job.fileName = reportFileName(path);
    job.projectFileName = path;
    job.clock = [] { return utcClockReading(762883620); };
    printReport(ui, nullptr, job, doc);
    return readBytes(job.fileName);
}

TEST(BatchReport, EqualsThePrintDriversFileByteForByte)
{
    TempDir dir;
    const std::string project = dir.file("road.pgd");
    saveProject(roadProject(), project);
    const std::string expected = printedReport(roadProject(), project);
    ASSERT_NE(expected.find("Date: 03\\05\\94  Time: 04:07pm  Page 1"), std::string::npos);
    ASSERT_NE(expected.find("Caf\xC3\xA9 Road"), std::string::npos) << "converted to UTF-8";

    const RunResult toStdout = runBatch({"report", project}, dated(march1994));
    EXPECT_EQ(toStdout.status, 0) << toStdout.err;
    EXPECT_EQ(toStdout.out, expected);
    EXPECT_EQ(toStdout.err, "");

    const std::string file = dir.file("out.prn");
    const RunResult toFile =
        runBatch({"report", project, "-o", file}, dated(march1994));
    EXPECT_EQ(toFile.status, 0) << toFile.err;
    EXPECT_EQ(toFile.out, "");
    EXPECT_EQ(toFile.err, "File written to\n" + file + "\n");
    EXPECT_EQ(readBytes(file), expected);
}

TEST(BatchReport, DateComesFromTheLocalClockWithoutSourceDateEpoch)
{
    TempDir dir;
    const std::string project = dir.file("road.pgd");
    saveProject(singleCurveProject(), project);
    for (const RunOptions& options : {RunOptions(), dated("")}) {
        const RunResult result = runBatch({"report", project}, options);
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_NE(result.out.find("Date: "), std::string::npos);
        EXPECT_EQ(result.out.find("03\\05\\94"), std::string::npos);
    }
}

TEST(BatchReport, RefusesABadSourceDateEpochAndOverlappingCurves)
{
    TempDir dir;
    const std::string project = dir.file("road.pgd");
    saveProject(singleCurveProject(), project);
    const RunResult badEpoch = runBatch({"report", project}, dated("yesterday"));
    EXPECT_EQ(badEpoch.status, 2);
    EXPECT_EQ(badEpoch.out, "");
    EXPECT_NE(badEpoch.err.find("SOURCE_DATE_EPOCH"), std::string::npos) << badEpoch.err;

    saveProject(overlappingProject(), project);
    const std::string file = dir.file("out.prn");
    const RunResult overlap = runBatch({"report", project, "-o", file});
    EXPECT_EQ(overlap.status, 1);
    EXPECT_EQ(overlap.err, "Curves overlap at number 2.\n");
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"road.pgd"}));
}

TEST(BatchReport, AFullStandardOutputIsAFailure)
{
    TempDir dir;
    const std::string project = dir.file("road.pgd");
    saveProject(roadProject(), project);
    const RunResult result = runBatch({"report", project}, stdoutTo("/dev/full"));
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err, "");
}

}  // namespace
}  // namespace gw::testing
