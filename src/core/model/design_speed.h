#pragma once
// The design values per design speed index: rows 0 to 10 are the speeds 20 to 70 in steps
// of 5, row 11 is "no design speed" ("NA") and holds zeros. An index outside 0..11 (only
// from a damaged file) reads as row 11 everywhere.

#include <array>
#include <cstdint>
#include <string>

#include "core/model/records.h"

namespace gw {

struct DesignSpeedRow {
    float speed; // V
    float sagK;  // length per percent of grade difference
    float crestK;
};

inline constexpr int designSpeedCount = 12; // indexes 0..11, 11 being "NA"
static_assert(designSpeedCount == designSpeedNotApplicable + 1, "NA is the last row");

inline constexpr std::array<DesignSpeedRow, designSpeedCount> designSpeedTable = {{
    {20, 20, 10},
    {25, 30, 20},
    {30, 40, 30},
    {35, 50, 40},
    {40, 60, 60},
    {45, 70, 80},
    {50, 90, 110},
    {55, 100, 150},
    {60, 120, 190},
    {65, 130, 230},
    {70, 150, 290},
    {0, 0, 0},
}};

// The index itself when it is a speed (0..10), else 11.
int designSpeedIndex(std::int16_t index);
bool isDesignSpeedNotApplicable(std::int16_t index);
// The table row; row 11 for an index outside 0..10.
const DesignSpeedRow& designSpeedRow(std::int16_t index);
// The speed as text ("20" ... "70"), or "NA".
std::string designSpeedText(std::int16_t index);

} // namespace gw
