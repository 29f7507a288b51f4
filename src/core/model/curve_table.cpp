#include "core/model/curve_table.h"

#include <array>
#include <cmath>

#include "core/model/code_check.h"
#include "core/model/design_speed.h"
#include "core/model/geometry.h"
#include "core/model/required_length.h"
#include "core/support/text_util.h"

namespace gw {

namespace {

struct Column {
    const char* heading;
    int width;
};

// Two blanks before each column but the first.
constexpr std::array columns = {
    Column{"No.", 5},       Column{"PI Station", 12}, Column{"Elevation", 10},
    Column{"L", 10},        Column{"Speed", 5},       Column{"g in %", 8},
    Column{"g out %", 8},   Column{"A %", 8},         Column{"K", 10},
    Column{"Type", 5},      Column{"PC Station", 12}, Column{"PT Station", 12},
    Column{"High/Low", 12}, Column{"Req. L", 10},     Column{"Check", 5},
};
constexpr int gap = 2;

std::string joined(const std::array<std::string, columns.size()>& cells)
{
    std::string line;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (c > 0) line += std::string(gap, ' ');
        line += padLeft(cells[c], columns[c].width);
    }
    return line;
}

std::string fixed(double value, int places)
{
    return trimLeading(realToText(value, 1, places));
}

} // namespace

const std::string& curveTableHeading()
{
    static const std::string heading = [] {
        std::array<std::string, columns.size()> cells;
        for (std::size_t c = 0; c < columns.size(); ++c)
            cells[c] = columns[c].heading;
        return joined(cells);
    }();
    return heading;
}

int curveTableWidth()
{
    return static_cast<int>(curveTableHeading().size());
}

const char* curveCheckText(bool fails)
{
    return fails ? "SHORT" : "OK";
}

std::string curveTableLine(const AlignmentDocument& doc, int i)
{
    const PiRecord& pi = doc.piAt(i);
    const double g1 = gradeIn(doc, i);
    const double g2 = gradeOut(doc, i);
    const double required = requiredLength(doc, i);
    return joined({
        longToText(i + 1),
        fixed(pi.station, 4),
        fixed(pi.elevation, 4),
        fixed(pi.curveLength, 4),
        designSpeedText(doc.codeCriterion(), pi.designSpeed),
        fixed(g1, 4),
        fixed(g2, 4),
        fixed(std::fabs(g1 - g2), 4),
        fixed(kValue(doc, i), 2),
        isCrest(doc, i) ? "Crest" : "Sag",
        fixed(pcStation(doc, i), 4),
        fixed(ptStation(doc, i), 4),
        hasTurningPoint(doc, i) ? fixed(turningPointStation(doc, i), 4) : std::string("-"),
        std::fabs(required) < requiredLengthTolerance ? std::string("NA") : fixed(required, 4),
        curveCheckText(failsCodeCheck(doc, i)),
    });
}

} // namespace gw
