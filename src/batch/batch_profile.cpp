// profile: station, elevation and grade at evenly spaced stations.

#include <cmath>

#include "batch/batch_commands.h"
#include "batch/project_io.h"
#include "batch/round_trip_number.h"
#include "core/model/profile_evaluator.h"
#include "core/support/text_util.h"

namespace gw::batch {

namespace {

// A listing longer than this is refused rather than written for hours.
constexpr double maxProfileRows = 10'000'000;

enum class RowForm { table, csv, json };

// The stations of the listing: from + k x step while below to, then to itself. A station
// short of `to` only by the rounding of k x step (3 x 0.3 is 0.8999999999999999) is `to`,
// listed once.
class ProfileStations {
public:
    ProfileStations(double from, double to, double step) : from_(from), to_(to), step_(step) {}

    template <typename Visit> void each(Visit visit) const
    {
        for (double k = 0;; ++k) {
            const double station = from_ + k * step_;
            if (!(station < to_ - step_ * roundingShare)) break;
            visit(station);
        }
        visit(to_);
    }

private:
    // Far above the rounding of k x step, far below any step a listing takes.
    static constexpr double roundingShare = 1e-9;
    double from_, to_, step_;
};

std::string tableRow(double station, double elevation, double grade)
{
    return realToText(station, 13, 4) + "  " + realToText(elevation, 13, 4) + "  " +
           realToText(grade, 12, 4) + "\n";
}

} // namespace

int runProfile(const ParsedCommand& command, BatchContext& context)
{
    if (command.has("--csv") && command.has("--json"))
        throw usageError("--csv and --json exclude each other");
    const RowForm form = command.has("--csv")    ? RowForm::csv
                         : command.has("--json") ? RowForm::json
                                                 : RowForm::table;
    command.requiredReal("--from");
    command.requiredReal("--to");
    const auto [from, to] = stationRange(command);
    const double step = command.requiredReal("--step");
    if (!(step > 0)) throw usageError("--step " + *command.value("--step") + " is not above 0");
    if ((to - from) / step > maxProfileRows)
        throw usageError("--step " + *command.value("--step") + " gives more than " +
                         longToText(static_cast<std::int32_t>(maxProfileRows)) + " rows");

    AlignmentDocument doc;
    if (!openProject(command.positional(0), doc, context.ui)) return exitFailure;
    if (doc.piCount() == 0)
        throw BatchError{"the project has no PIs: there is no profile to list", exitRefused};

    const ProfileEvaluator profile(doc);
    std::FILE* out = context.out;
    bool first = true;
    switch (form) {
    case RowForm::table:
        std::fputs("      Station      Elevation      Grade(%)\n", out);
        break;
    case RowForm::csv:
        std::fputs("station,elevation,grade\n", out);
        break;
    case RowForm::json:
        std::fputs("[", out);
        break;
    }
    ProfileStations(from, to, step).each([&](double station) {
        const double elevation = profile.elevationAt(station);
        const double grade = profile.gradeAt(station);
        std::string row;
        switch (form) {
        case RowForm::table:
            row = tableRow(station, elevation, grade);
            break;
        case RowForm::csv:
            row = roundTripText(station) + "," + roundTripText(elevation) + "," +
                  roundTripText(grade) + "\n";
            break;
        case RowForm::json:
            row = std::string(first ? "\n" : ",\n") + "  {\"station\": " + jsonNumber(station) +
                  ", \"elevation\": " + jsonNumber(elevation) +
                  ", \"grade\": " + jsonNumber(grade) + "}";
            break;
        }
        first = false;
        std::fputs(row.c_str(), out);
    });
    if (form == RowForm::json) std::fputs("\n]\n", out);
    return exitSuccess;
}

} // namespace gw::batch
