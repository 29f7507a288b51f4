#pragma once
// The road of the report screens' tests: three curves and a listed range.

#include "core/model/alignment_document.h"

namespace gw::test {

inline AlignmentDocument threeCurveRoad()
{
    ProjectInfo info;
    info.companyName = "Valley Engineering";
    info.projectName = "County Road 12";
    AlignmentDocument doc;
    doc.initNew(info);
    doc.setEndGrades({2.0, -1.0});
    doc.addPi({1000.0, 100.0, 200.0, 6});
    doc.addPi({1500.0, 110.0, 300.0, 6});
    doc.addPi({2100.0, 95.0, 250.0, 6});
    ReportSetup setup;
    setup.title = "Final profile";
    setup.startStation = 900.0;
    setup.endStation = 2300.0;
    setup.stationIncrement = 50.0;
    doc.setReportSetup(setup);
    doc.markStored();
    return doc;
}

} // namespace gw::test
