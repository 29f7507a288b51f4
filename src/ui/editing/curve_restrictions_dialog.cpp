#include "ui/editing/curve_restrictions_dialog.h"

#include "core/model/alignment_commands.h"
#include "core/model/code_criteria.h"
#include "tv/button.h"
#include "tv/label.h"
#include "tv/radio_buttons.h"
#include "ui/base/run_dialog.h"
#include "ui/editing/dialog_records.h"

namespace gw {

namespace {

std::vector<std::string> criterionLabels()
{
    std::vector<std::string> labels;
    for (const CriterionNames& criterion : criteriaInListOrder)
        labels.emplace_back(criterion.dialogLabel);
    return labels;
}

// The buttons stand in the list's order ("Perform NO code check" last) while the data word
// is the criterion's value: the position is translated both ways.
class CriterionButtons : public tv::RadioButtons {
public:
    explicit CriterionButtons(const tv::Rect& bounds) : tv::RadioButtons(bounds, criterionLabels())
    {
    }

    void getData(tv::DataOut rec) const override
    {
        tv::putU16(rec, 0, criteriaInListOrder.at(value()).value);
    }

    void setData(tv::DataIn rec) override
    {
        WordBytes position =
            toBytes(static_cast<std::uint16_t>(criterionListPosition(tv::getU16(rec, 0))));
        tv::RadioButtons::setData(position);
    }
};

} // namespace

CurveRestrictionsDialog::CurveRestrictionsDialog()
    : tv::Dialog({5, 3, 75, 19}, "Curve Restrictions Criteria")
{
    // One row per criterion: the five of the program's first version grown by the four of
    // AASHTO 2018, the buttons and the dialog moved down to fit.
    auto criteria = std::make_unique<CriterionButtons>(tv::Rect{2, 3, 68, 12});
    // The label stands first in the table but needs the buttons it names.
    auto* buttons = criteria.get();
    insert(std::make_unique<tv::Label>(tv::Rect{3, 2, 27, 3}, "Governing Restrictions:", buttons));
    insert(std::move(criteria));
    insert(std::make_unique<tv::Button>(tv::Rect{5, 13, 17, 15}, "O~k~", tv::cmOK, tv::bfDefault));
    insert(std::make_unique<tv::Button>(tv::Rect{19, 13, 31, 15}, "Cancel", tv::cmCancel));
    insert(std::make_unique<tv::Button>(tv::Rect{33, 13, 45, 15}, "~H~elp", tv::cmHelp));
    buttons->select();
}

void editCurveRestrictions(AlignmentDocument& doc, UserInteraction& ui)
{
    CurveRestrictionsDialog dialog;
    WordBytes record = toBytes(doc.codeCriterion());
    if (runDialog(dialog, hcCurveRestrictions, record) == tv::cmCancel) return;
    changeCodeCriterion(doc, wordFrom(record), ui);
}

} // namespace gw
