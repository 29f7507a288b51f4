#pragma once
// The DXF Export Defaults dialog and its command: layers and colours of the profile, the
// tangents with the labels and the grid; text size and H/V ratio; the label choices; the
// grid and profile increments. Its data record is the 36-byte DxfDefaults record, field by
// field in the order of the controls, which is also the layout of the defaults file.

#include <array>
#include <cstdint>

#include "core/files/defaults_file.h"
#include "tv/dialog.h"

namespace gw {

// 65 by 18, centred on the desktop; the profile layer has the focus and OK is the default
// button.
class DxfDefaultsDialog : public tv::Dialog {
public:
    DxfDefaultsDialog();
};

using DxfDefaultsBytes = std::array<std::uint8_t, dxfDefaultsRecordSize>;
DxfDefaultsBytes toBytes(const DxfDefaults& defaults);
DxfDefaults dxfDefaultsFrom(const DxfDefaultsBytes& bytes);

// Runs the dialog on the current program. It opens on the values the export would use: a
// field that only a damaged defaults file can hold (an increment index outside its list, a
// text size or ratio outside its range) shows its built-in value. OK stores the edited
// values in the record (for this run; Update writes them to the defaults file); Cancel
// leaves the record alone.
void editDxfDefaults(DxfDefaults& defaults);

} // namespace gw
