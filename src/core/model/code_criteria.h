#pragma once
// The selectable code criteria: their names in the Curve Restrictions dialog and in the
// report, and the order in which both list them.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/model/records.h"

namespace gw {

struct CriterionNames {
    CodeCriterion value;
    std::string_view dialogLabel;
    std::string_view reportLabel;
};

// In the order of the dialog's buttons and of the report's list: the values, but "Perform NO
// code check" last although its value stays 4.
inline constexpr std::array<CriterionNames, ccLastCriterion + 1> criteriaInListOrder = {{
    {ccAashtoSightDistance, "AASHTO 1990 Stopping Sight Criteria for Crest and Sag Curves",
     "AASHTO 1990 Stopping Sight Distance for Crest and Sag Curves"},
    {ccAashtoComfortSag, "AASHTO 1990 Stopping Sight for Crests and Comfort for Sags",
     "AASHTO 1990 Stopping Sight Dist. for Crests, Comfort for Sags"},
    {ccAreaMainTrack, "AREA 1993 High Speed Main Tracks", "AREA 1993 High Speed Main Tracks"},
    {ccAreaSecondaryTrack, "AREA 1993 Secondary Tracks", "AREA 1993 Secondary Tracks"},
    {ccAashto2018SightUs, "AASHTO 2018 Stopping Sight, Crest and Sag (mph, ft)",
     "AASHTO 2018 Stopping Sight, Crest and Sag (mph, ft)"},
    {ccAashto2018ComfortSagUs, "AASHTO 2018 Stopping Sight Crest, Comfort Sag (mph, ft)",
     "AASHTO 2018 Stopping Sight Crest, Comfort Sag (mph, ft)"},
    {ccAashto2018SightMetric, "AASHTO 2018 Stopping Sight, Crest and Sag (km/h, m)",
     "AASHTO 2018 Stopping Sight, Crest and Sag (km/h, m)"},
    {ccAashto2018ComfortSagMetric, "AASHTO 2018 Stopping Sight Crest, Comfort Sag (km/h, m)",
     "AASHTO 2018 Stopping Sight Crest, Comfort Sag (km/h, m)"},
    {ccNoCheck, "Perform NO code check", "NO Code Checks!"},
}};

// The position of a criterion in that list; a value above the last (a damaged file) is at
// the place of "no check".
int criterionListPosition(CodeCriterion value);

// What the designer is told when a change of criterion changes the unit the design speeds
// read in (every PI keeps its index); nothing when the unit stays.
std::optional<std::string> designSpeedUnitChangeText(CodeCriterion from, CodeCriterion to);

} // namespace gw
