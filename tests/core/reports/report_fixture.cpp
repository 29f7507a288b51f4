#include "report_fixture.h"

#include <fstream>
#include <sstream>

#include "core/reports/string_report_sink.h"
#include "core/support/text_util.h"
#include "text/cp437.h"

namespace gw::test {

ClockReading fixedClock()
{
    return {dmyToDayNumber(5, 3, 1994), hmsToSeconds(13, 7, 0)};
}

PiRecord pi(double s, double e, double l, std::int16_t v)
{
    return PiRecord{s, e, l, v};
}

AlignmentDocument project(const ReportSetup& setup, const std::vector<PiRecord>& pis,
                          EndGrades grades)
{
    ProjectInfo info;
    info.companyName = "Acme Roads";
    info.projectName = "County Road 12";
    info.projectNumber = "CR-12";
    info.taskDescription = "Profile";
    info.designer = "J. Smith";
    AlignmentDocument doc;
    doc.initNew(info);
    doc.setReportSetup(setup);
    doc.setEndGrades(grades);
    for (const auto& p : pis)
        doc.addPi(p);
    return doc;
}

AlignmentDocument threeCurveRoad()
{
    ReportSetup setup;
    setup.title = "Design Report";
    setup.startStation = 900;
    setup.endStation = 2100;
    setup.stationIncrement = 100;
    setup.elevationAdjustment = 0.5;
    setup.options = reportOptionsOfNewDocument;
    auto doc = project(
        setup,
        {pi(1000, 100, 200), pi(1500, 105, 300, designSpeedNotApplicable), pi(2000, 98, 100)},
        {2.0, 0.5});
    doc.addReportPoint(ReportPoint{1234.5, -0.25, "Bridge"});
    return doc;
}

std::string reportText(const AlignmentDocument& doc, PrintDestination destination,
                       RecordingInteraction* ui, const std::string& fileName)
{
    RecordingInteraction quiet;
    StringReportSink sink;
    ReportRun run(sink, destination, fileName, doc, ui ? *ui : quiet, fixedClock);
    writeReport(run);
    return sink.text();
}

std::string asFixtureText(const std::string& report)
{
    std::string text = cp437TextToUtf8(report);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out.push_back(text[i]);
    }
    return out;
}

std::string fixture(const std::string& name)
{
    std::ifstream in(std::string(REPORT_FIXTURES) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void PrintTo(const ListedRow& row, std::ostream* out)
{
    *out << "{" << row.station << " \"" << row.description << "\"}";
}

std::vector<ListedRow> listedRows(const std::string& report)
{
    // A listing row starts with 7 blanks and a station in 13 columns; headings and rules
    // do not fit that shape.
    std::vector<ListedRow> rows;
    std::istringstream in(report);
    std::string line;
    bool inListing = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find("POINT DATA") != std::string::npos) inListing = true;
        if (!inListing || line.size() < 49 || line.compare(0, 7, "       ") != 0) continue;
        if (line.find("Station") != std::string::npos) continue;
        rows.push_back({trimBoth(line.substr(7, 13)), line.size() > 64 ? line.substr(64) : ""});
    }
    return rows;
}

} // namespace gw::test
