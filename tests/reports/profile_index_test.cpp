// The listing's profile index must give exactly what the geometry gives, at every kind of
// station: before the first PC, on curves, on tangents, exactly at PCs, PIs and PTs, where
// curves overlap or PIs coincide, and beyond the last PT.

#include <gtest/gtest.h>

#include <cmath>

#include "model/geometry.h"
#include "report_fixture.h"
#include "reports/profile_index.h"

namespace gw::test {
namespace {

TEST(ProfileIndex, AgreesWithTheGeometryBitForBit)
{
    struct Case {
        const char* name;
        AlignmentDocument doc;
    };
    Case cases[] = {
        {"three curves", threeCurveRoad()},
        {"one PI", project(ReportSetup{}, {pi(100, 50, 40)})},
        {"overlapping curves",
         project(ReportSetup{}, {pi(1000, 0, 400), pi(1100, 5, 50), pi(1150, 2, 10)})},
        {"equal stations and short curves",
         project(ReportSetup{},
                 {pi(500, 10, 0), pi(500, 12, 0.005), pi(600, 8, 0.02), pi(700, 9, 0)})},
        {"a wide curve that hides its neighbour's PT",
         project(ReportSetup{}, {pi(100, 0, 20), pi(120, 3, 200), pi(130, 1, 2)}, {-3.0, 4.0})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProfileIndex index(c.doc);
        std::vector<double> stations;
        for (int i = 0; i < c.doc.piCount(); ++i)
            for (double s : {pcStation(c.doc, i), piStation(c.doc, i), ptStation(c.doc, i)})
                for (double d : {-1e-9, 0.0, 1e-9, 0.3})
                    stations.push_back(s + d);
        for (double s = -1000; s <= 5000; s += 7.3)
            stations.push_back(s);
        for (double s : stations) {
            EXPECT_EQ(index.elevationAt(s), elevationAt(c.doc, s)) << s;
            EXPECT_EQ(index.gradeAt(s), gradeAt(c.doc, s)) << s;
        }
    }
}

}  // namespace
}  // namespace gw::test
