// Writing a long report to a file: a 1000-PI project whose listed range holds 1,000,000
// stations (0 to 100000 by 0.1), with every listing option on.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "model/alignment_document.h"
#include "reports/file_report_sink.h"
#include "reports/report_run.h"
#include "support/recording_interaction.h"

namespace {

gw::AlignmentDocument longRoad()
{
    gw::AlignmentDocument doc;
    gw::ReportSetup setup;
    setup.title = "Benchmark";
    setup.startStation = 0;
    setup.endStation = 99999.9;
    setup.stationIncrement = 0.1;
    setup.options = gw::reportOptionsOfNewDocument;
    doc.setReportSetup(setup);
    doc.setEndGrades({1.0, -1.0});
    for (int i = 0; i < 1000; ++i)
        doc.addPi({50.0 + 100.0 * i, (i % 2 ? 103.0 : 100.0) + 0.001 * i, 60.0,
                   static_cast<std::int16_t>(i % 12)});
    for (int i = 0; i < 500; ++i)
        doc.addReportPoint({37.5 + 200.0 * i, 0.25, "Culvert"});
    return doc;
}

void writeLongReport(benchmark::State& state)
{
    const auto doc = longRoad();
    const std::string path =
        (std::filesystem::temp_directory_path() / "gradewise-bench-report.prn").string();
    std::uintmax_t bytes = 0;
    for (auto _ : state) {
        gw::RecordingInteraction quiet;
        auto sink = gw::FileReportSink::create(path);
        gw::ReportRun run(*sink, gw::destFile, path, doc, quiet);
        gw::writeReport(run);
        if (sink->close() != 0 || run.ioStatus() != 0) state.SkipWithError("write failed");
        bytes = std::filesystem::file_size(path);
    }
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
    std::filesystem::remove(path);
}
BENCHMARK(writeLongReport)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
