#include "bench_documents.h"

#include <filesystem>

namespace gw::bench {

AlignmentDocument rollingRoad(int pis)
{
    AlignmentDocument doc;
    doc.setEndGrades({1.0, -1.0});
    for (int i = 0; i < pis; ++i)
        doc.addPi({50.0 + 100.0 * i, (i % 2 ? 103.0 : 100.0) + 0.001 * i, 60.0,
                   static_cast<std::int16_t>(i % 12)});
    return doc;
}

AlignmentDocument listedRoad(int pis, int rows)
{
    AlignmentDocument doc = rollingRoad(pis);
    ReportSetup setup;
    setup.title = "Benchmark";
    setup.startStation = 0;
    setup.endStation = (rows - 1) * 0.1;
    setup.stationIncrement = 0.1;
    setup.options = reportOptionsOfNewDocument;
    doc.setReportSetup(setup);
    for (int i = 0; i < 500; ++i)
        doc.addReportPoint({37.5 + 200.0 * i, 0.25, "Culvert"});
    return doc;
}

TempFile::TempFile(const std::string& name)
    : path_((std::filesystem::temp_directory_path() / ("gradewise-bench-" + name)).string())
{
}

TempFile::~TempFile()
{
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
}

} // namespace gw::bench
