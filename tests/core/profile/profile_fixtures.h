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
