#pragma once
// The profiles that the profile picture tests draw.

#include "common/model_fixtures.h"

namespace gw::test {

// The single PI of the geometry's worked example: grades 2 and -1, PI at 100 elevation 50,
// a crest 40 long (PC 80 at 49.6, PT 120 at 49.8, high point at 106.6667).
inline AlignmentDocument singleCrest()
{
    return documentOf({{100, 50, 40}}, 2.0, -1.0);
}
// Its mirror: a sag with the low point at 106.6667.
inline AlignmentDocument singleSag()
{
    return documentOf({{100, 50, 40}}, -2.0, 1.0);
}

// A crest at speed 50 (index 6) needs 330 under the AASHTO criterion for A = 3; 40 fails.
inline AlignmentDocument failingCrest()
{
    return documentOf({{100, 50, 40, 6}}, 2.0, -1.0);
}

} // namespace gw::test

namespace gw::test {

// A dense profile: 30 PIs in 3000 units, every 100 from 50, crests and sags of varied height
// with curves of 0 (grade breaks), 20, 40 and 60.
inline AlignmentDocument denseProfile()
{
    AlignmentDocument doc;
    for (int i = 0; i < 30; ++i)
        doc.addPi({50.0 + 100.0 * i, 100.0 + 3.0 * ((i * 7) % 5) - (i % 2) * 2.5, 20.0 * (i % 4),
                   designSpeedNotApplicable});
    doc.setEndGrades({1.0, -1.0});
    return doc;
}

// The longest profile a project holds: 16380 PIs every 100 units.
inline AlignmentDocument longestProfile()
{
    AlignmentDocument doc;
    doc.setEndGrades({1.0, -1.0});
    for (int i = 0; i < maxListItems; ++i)
        doc.addPi({100.0 * i, (i % 2 ? 103.0 : 100.0) + 0.001 * i, 60.0,
                   static_cast<std::int16_t>(i % 12)});
    return doc;
}

} // namespace gw::test
