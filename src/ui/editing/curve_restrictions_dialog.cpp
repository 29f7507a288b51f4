#include "ui/editing/curve_restrictions_dialog.h"

#include "tv/button.h"
#include "tv/label.h"
#include "tv/radio_buttons.h"
#include "ui/base/run_dialog.h"
#include "ui/editing/dialog_records.h"

namespace gw {

static_assert(ccAashtoSightDistance == 0 && ccAashtoComfortSag == 1 && ccAreaMainTrack == 2 &&
                  ccAreaSecondaryTrack == 3 && ccNoCheck == 4,
              "the criteria buttons are in the order of their values");

CurveRestrictionsDialog::CurveRestrictionsDialog()
    : tv::Dialog({5, 5, 75, 17}, "Curve Restrictions Criteria")
{
    // One item per criterion, in the order of their values.
    auto criteria = std::make_unique<tv::RadioButtons>(
        tv::Rect{2, 3, 68, 8},
        std::vector<std::string>{"AASHTO 1990 Stopping Sight Criteria for Crest and Sag Curves",
                                 "AASHTO 1990 Stopping Sight for Crests and Comfort for Sags",
                                 "AREA 1993 High Speed Main Tracks", "AREA 1993 Secondary Tracks",
                                 "Perform NO code check"});
    // The label stands first in the table but needs the buttons it names.
    auto* buttons = criteria.get();
    insert(std::make_unique<tv::Label>(tv::Rect{3, 2, 27, 3}, "Governing Restrictions:", buttons));
    insert(std::move(criteria));
    insert(std::make_unique<tv::Button>(tv::Rect{5, 9, 17, 11}, "O~k~", tv::cmOK, tv::bfDefault));
    insert(std::make_unique<tv::Button>(tv::Rect{19, 9, 31, 11}, "Cancel", tv::cmCancel));
    insert(std::make_unique<tv::Button>(tv::Rect{33, 9, 45, 11}, "~H~elp", tv::cmHelp));
    buttons->select();
}

void editCurveRestrictions(AlignmentDocument& doc)
{
    CurveRestrictionsDialog dialog;
    WordBytes record = toBytes(doc.codeCriterion());
    if (runDialog(dialog, hcCurveRestrictions, record) == tv::cmCancel) return;
    doc.setCodeCriterion(wordFrom(record));
}

} // namespace gw
