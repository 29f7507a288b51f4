// The report generator on any project file that loads: it never crashes or hangs. The
// listed range of a fuzzed report setup is cut here to a fixed number of rows, so that a
// run stays short; the program itself lists any range the designer asks for.

#include <cmath>
#include <cstdint>
#include <span>

#include "core/files/project_file.h"
#include "core/reports/report_run.h"
#include "core/reports/string_report_sink.h"
#include "core/support/date_time.h"
#include "core/support/recording_interaction.h"
#include "fuzz/fuzz_input.h"

namespace {

constexpr double maxListedRows = 200.0;

gw::ClockReading fixedClock()
{
    return {gw::dmyToDayNumber(5, 3, 1994), gw::hmsToSeconds(13, 7, 0)};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace gw;
    AlignmentDocument doc;
    if (!loadProject(std::span(data, size), doc).ok()) return 0;
    ReportSetup setup = doc.reportSetup();
    const double increment = setup.stationIncrement;
    if (std::isfinite(increment) && increment > 0.0 && std::isfinite(setup.startStation) &&
        std::isfinite(setup.endStation) &&
        (setup.endStation - setup.startStation) / increment > maxListedRows)
        setup.endStation = setup.startStation + maxListedRows * increment;
    doc.setReportSetup(setup);

    for (const PrintDestination destination : {destFile, destPreview}) {
        StringReportSink sink;
        RecordingInteraction ui;
        ReportRun run(sink, destination, "FUZZ.PRN", doc, ui, fixedClock);
        writeReport(run);
        fuzz::require(run.going(), "a report to memory runs to its end");
    }
    return 0;
}
