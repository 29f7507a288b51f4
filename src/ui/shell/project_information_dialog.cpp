/*
 * Edits the project information through a byte record, which keeps the document unchanged while
 * the dialog runs. The document's information is written to the record, the dialog's controls work
 * on it, and the result is read back and stored in one call. The order of the controls has to
 * match the order of the stream's fields.
 */
#include "ui/shell/project_information_dialog.h"

#include "core/model/byte_stream.h"
#include "core/model/document_stream.h"
#include "tv/button.h"
#include "tv/input_line.h"
#include "tv/label.h"
#include "tv/memo.h"
#include "ui/base/run_dialog.h"
#include "ui/shell/alignment_app.h"

namespace gw {

namespace {

constexpr int textMax = static_cast<int>(ProjectInfo::textMax);

} // namespace

std::unique_ptr<tv::Dialog> makeProjectInformationDialog()
{
    auto dialog = std::make_unique<tv::Dialog>(tv::Rect(11, 1, 69, 21), "Project Information");
    // Centring overrides the origin (11, 1); only the size counts, 69 - 11 = 58 columns by 21 - 1
    // = 20 rows.
    dialog->options |= tv::ofCentered;
    struct Field {
        int y;
        int labelX;
        const char* label;
    };
    tv::View* first = nullptr;
    // The rows stand in record order as well as Tab order: moving one here without changing the
    // stream would put texts into the wrong fields.
    for (const Field& f : {Field{2, 6, "~C~ompany Name:"}, Field{4, 6, "~P~roject Name:"},
                           Field{6, 4, "Project ~N~umber:"}, Field{8, 2, "~T~ask Description:"},
                           Field{10, 10, "~D~esigner:"}}) {
        auto* line = dialog->insert(
            std::make_unique<tv::InputLine>(tv::Rect(21, f.y, 48, f.y + 1), textMax));
        dialog->insert(
            std::make_unique<tv::Label>(tv::Rect(f.labelX, f.y, 20, f.y + 1), f.label, line));
        // Remembers the company name line, which gets the focus once all controls are inserted.
        if (first == nullptr) first = line;
    }
    auto* memo =
        dialog->insert(std::make_unique<tv::Memo>(tv::Rect(11, 13, 51, 16), ProjectInfo::memoMax));
    dialog->insert(std::make_unique<tv::Label>(tv::Rect(10, 12, 16, 13), "~M~emo:", memo));
    dialog->insert(std::make_unique<tv::Button>(tv::Rect(29, 17, 39, 19), "~O~k", tv::cmOK));
    dialog->insert(std::make_unique<tv::Button>(tv::Rect(41, 17, 53, 19), "Cancel", tv::cmCancel));
    dialog->setCurrent(first);
    return dialog;
}

void editProjectInformation(AlignmentApp& app)
{
    ByteWriter out;
    writeProjectInfo(app.document().projectInfo(), out);
    std::vector<std::uint8_t> record = out.bytes();
    auto dialog = makeProjectInformationDialog();
    if (runDialog(*dialog, hcProjectInformation, record) == tv::cmCancel) return;
    ByteReader in(record);
    ProjectInfo info = readProjectInfo(in);
    // The reader's state is tested after the whole read, so a record that could not be read in
    // full changes nothing in the project.
    if (in.ok()) app.document().setProjectInfo(std::move(info));
}

} // namespace gw
