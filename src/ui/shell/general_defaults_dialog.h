#pragma once
// The General Defaults dialog and command of the Defaults menu: company name, project name,
// project number and the preferred print destination.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/files/defaults_file.h"
#include "tv/dialog.h"

namespace gw {

class AlignmentApp;

// "General Defaults" at columns 10 to 65, rows 2 to 20 of the desktop; the three input
// lines and the destination buttons, in that Tab order, then OK and Cancel (neither is the
// default button). The first input line has the focus.
std::unique_ptr<tv::Dialog> makeGeneralDefaultsDialog();

// The dialog's data record (80 bytes, the layout of the defaults file's record).
std::vector<std::uint8_t> generalDefaultsRecord(const GeneralDefaults& defaults);
GeneralDefaults generalDefaultsFromRecord(std::span<const std::uint8_t> record);

// Runs the dialog on the program's general defaults; on OK they take its values at once
// and the designer is asked whether the current project takes the new names.
void editGeneralDefaults(AlignmentApp& app);

} // namespace gw
