/*
 * Edits the general defaults through a flat byte record that the dialog's controls fill and read.
 * The defaults are written to the record, the dialog runs on it, and only OK turns the record back
 * into defaults. The controls and the stream functions therefore have to agree on field order and
 * sizes.
 */
#include "ui/shell/general_defaults_dialog.h"

#include "core/model/byte_stream.h"
#include "tv/button.h"
#include "tv/input_line.h"
#include "tv/label.h"
#include "tv/radio_buttons.h"
#include "ui/base/run_dialog.h"
#include "ui/reports/print_report_dialog.h"
#include "ui/shell/alignment_app.h"

namespace gw {

namespace {

constexpr int textMax = static_cast<int>(GeneralDefaults::textMax);

tv::InputLine* addTextLine(tv::Dialog& dialog, int y, int labelX, const char* label)
{
    auto* line =
        dialog.insert(std::make_unique<tv::InputLine>(tv::Rect(23, y, 50, y + 1), textMax));
    // The label comes second because it needs the pointer to the line it selects.
    dialog.insert(std::make_unique<tv::Label>(tv::Rect(labelX, y, 22, y + 1), label, line));
    return line;
}

} // namespace

std::unique_ptr<tv::Dialog> makeGeneralDefaultsDialog()
{
    auto dialog = std::make_unique<tv::Dialog>(tv::Rect(10, 2, 65, 20), "General Defaults");
    // The controls exchange data in the order they are inserted, so this order has to match the
    // fields of the record.
    auto* first = addTextLine(*dialog, 3, 8, "~C~ompany Name:");
    addTextLine(*dialog, 5, 8, "~P~roject Name:");
    addTextLine(*dialog, 7, 6, "Project ~N~umber:");
    auto* destination = dialog->insert(
        std::make_unique<tv::RadioButtons>(tv::Rect(11, 11, 21, 15), printDestinationLabels()));
    dialog->insert(
        std::make_unique<tv::Label>(tv::Rect(7, 10, 26, 11), "Print ~D~estination:", destination));
    dialog->insert(std::make_unique<tv::Button>(tv::Rect(34, 10, 46, 12), "~O~K", tv::cmOK));
    dialog->insert(std::make_unique<tv::Button>(tv::Rect(34, 13, 46, 15), "Cancel", tv::cmCancel));
    // Inserting moves the focus along, so the first line is made current at the end.
    dialog->setCurrent(first);
    return dialog;
}

std::vector<std::uint8_t> generalDefaultsRecord(const GeneralDefaults& defaults)
{
    ByteWriter out;
    writeGeneralDefaults(defaults, out);
    return out.bytes();
}

GeneralDefaults generalDefaultsFromRecord(std::span<const std::uint8_t> record)
{
    ByteReader in(record);
    return readGeneralDefaults(in);
}

void editGeneralDefaults(AlignmentApp& app)
{
    auto dialog = makeGeneralDefaultsDialog();
    auto record = generalDefaultsRecord(app.generalDefaults());
    // Any ending but OK leaves the defaults untouched, since the dialog changed only the record.
    if (runDialog(*dialog, hcGeneralDefaults, record) != tv::cmOK) return;
    // The new values are stored before the session is told, so it finds them in place.
    app.generalDefaults() = generalDefaultsFromRecord(record);
    app.session().generalDefaultsAccepted();
}

} // namespace gw
