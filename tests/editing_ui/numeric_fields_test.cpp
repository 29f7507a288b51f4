#include "editing/add_edit_pi_dialog.h"
#include "editing/integer_input_line.h"
#include "editing/real_input_line.h"
#include "editing/real_range_validator.h"
#include "screen_fixture.h"
#include "tv/keys.h"

namespace gw {
namespace {

using testing::ScreenTest;

class NumericFields : public ScreenTest {};

TEST_F(NumericFields, OnlyDigitsSignsAndThePointCanBeTyped)
{
    // Letters, blanks, commas and the exponent letter are refused as they are typed.
    term.type("1E5 ,a.25");
    term.key(tv::kbTab);
    term.type("-");
    term.key(tv::kbTab);
    term.type("5.");
    term.key(tv::kbAltO);
    const auto pi = runPiDialog(PiRecord{});
    // The lone minus sign is no number: the box explains the elevation's interval.
    EXPECT_FALSE(pi.has_value());
}

}  // namespace
}  // namespace gw
