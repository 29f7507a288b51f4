#include "ui/exchange/dxf_defaults_dialog.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/exchange/dxf_profile.h"
#include "core/model/byte_stream.h"
#include "core/support/text_util.h"
#include "tv/button.h"
#include "tv/check_boxes.h"
#include "tv/label.h"
#include "tv/radio_buttons.h"
#include "tv/range_validator.h"
#include "ui/base/run_dialog.h"
#include "ui/fields/integer_input_line.h"
#include "ui/fields/real_input_line.h"
#include "ui/fields/real_range_validator.h"

namespace gw {

namespace {

// Layers and colours are whole numbers from 0 to 999.
constexpr int layerDigits = 3;
constexpr long layerMax = 999;

tv::View* addNumberLine(tv::Dialog& dialog, int y, int labelX, const char* label)
{
    auto* line = dialog.insert(
        std::make_unique<IntegerInputLine>(tv::Rect{19, y, 25, y + 1}, layerDigits,
                                           std::make_unique<tv::RangeValidator>(0, layerMax)));
    dialog.insert(std::make_unique<tv::Label>(tv::Rect{labelX, y, 19, y + 1}, label, line));
    return line;
}

void addRealLine(tv::Dialog& dialog, int y, const char* label, double above, double below)
{
    auto* line = dialog.insert(std::make_unique<RealInputLine>(
        tv::Rect{19, y, 26, y + 1}, 5, 2,
        std::make_unique<RealRangeValidator>(rbGreater, above, rbLess, below)));
    dialog.insert(std::make_unique<tv::Label>(tv::Rect{8, y, 19, y + 1}, label, line));
}

// The radio buttons of an increment list, one item per increment in index order.
template <std::size_t N>
void addIncrements(tv::Dialog& dialog, const tv::Rect& bounds, const std::array<double, N>& list,
                   const tv::Rect& labelBounds, const char* label)
{
    std::vector<std::string> items;
    for (double increment : list)
        items.push_back(longToText(static_cast<long>(increment)));
    auto* buttons = dialog.insert(std::make_unique<tv::RadioButtons>(bounds, std::move(items)));
    dialog.insert(std::make_unique<tv::Label>(labelBounds, label, buttons));
}

} // namespace

DxfDefaultsDialog::DxfDefaultsDialog() : tv::Dialog({0, 0, 65, 18}, "DXF Export Defaults")
{
    options |= tv::ofCentered;
    helpCtx = hcDxfExportDefaults;
    auto* first = addNumberLine(*this, 2, 4, "~P~rofile Layer:");
    addNumberLine(*this, 3, 4, "P~r~ofile Color:");
    addNumberLine(*this, 4, 4, "~T~angent Layer:");
    addNumberLine(*this, 5, 4, "T~a~ngent Color:");
    addNumberLine(*this, 6, 7, "~G~rid Layer:");
    addNumberLine(*this, 7, 7, "Gr~i~d Color:");
    addRealLine(*this, 8, "Text Si~z~e:", textSizeAbove, textSizeBelow);
    addRealLine(*this, 9, "~H~/V Ratio:", hvRatioAbove, hvRatioBelow);
    auto* labels = insert(std::make_unique<tv::CheckBoxes>(
        tv::Rect{29, 3, 50, 7},
        std::vector<std::string>{"PI", "PC and PT", "Max or Min", "Elev at Sta Grid"}));
    insert(std::make_unique<tv::Label>(tv::Rect{28, 2, 48, 3}, "Text ~L~abel Options:", labels));
    addIncrements(*this, {29, 9, 41, 11}, elevGridIncrements, {28, 8, 44, 9}, "Elev Grid I~n~cr:");
    addIncrements(*this, {47, 9, 59, 12}, staGridIncrements, {46, 8, 61, 9}, "Sta Grid In~c~r:");
    addIncrements(*this, {5, 12, 17, 16}, profileIncrements, {4, 11, 18, 12}, "Pro~f~ile Incr:");
    insert(std::make_unique<tv::Button>(tv::Rect{25, 14, 35, 16}, "O~k~", tv::cmOK, tv::bfDefault));
    insert(std::make_unique<tv::Button>(tv::Rect{40, 14, 50, 16}, "Cancel", tv::cmCancel));
    first->select();
}

DxfDefaultsBytes toBytes(const DxfDefaults& defaults)
{
    ByteWriter out;
    writeDxfDefaults(defaults, out);
    DxfDefaultsBytes bytes{};
    std::copy(out.bytes().begin(), out.bytes().end(), bytes.begin());
    return bytes;
}

DxfDefaults dxfDefaultsFrom(const DxfDefaultsBytes& bytes)
{
    ByteReader in(bytes);
    return readDxfDefaults(in);
}

void editDxfDefaults(DxfDefaults& defaults)
{
    DxfDefaultsDialog dialog;
    DxfDefaultsBytes record = toBytes(correctedDxfDefaults(defaults));
    if (runDialog(dialog, hcDxfExportDefaults, record) != tv::cmOK) return;
    defaults = dxfDefaultsFrom(record);
}

} // namespace gw
