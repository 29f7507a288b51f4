#include "ui/reports/report_points_dialog.h"

#include "core/reports/report_point_commands.h"
#include "tv/button.h"
#include "tv/scroll_bar.h"
#include "tv/static_text.h"
#include "ui/base/dialog_focus.h"
#include "ui/base/run_dialog.h"
#include "ui/reports/report_station_dialog.h"

namespace gw {

ReportPointListBox::ReportPointListBox(const tv::Rect& bounds, tv::ScrollBar* vScrollBar,
                                       const AlignmentDocument& doc)
    : tv::ListViewer(bounds, vScrollBar), doc_(doc)
{
}

std::string ReportPointListBox::getText(int item, int maxChars) const
{
    if (item < 0 || item >= doc_.reportPointCount()) return {};
    std::string row = reportPointRowText(item, doc_.reportPointAt(item));
    if (maxChars >= 0 && row.size() > static_cast<std::size_t>(maxChars))
        row.resize(static_cast<std::size_t>(maxChars));
    return row;
}

ReportPointsDialog::ReportPointsDialog(AlignmentDocument& doc, UserInteraction& ui)
    : tv::Dialog({9, 2, 70, 20}, "Individual Report Points"), doc_(doc), ui_(ui)
{
    auto* bar = insert(std::make_unique<tv::ScrollBar>(tv::Rect{55, 3, 56, 13}));
    list_ = insert(std::make_unique<ReportPointListBox>(tv::Rect{4, 3, 55, 13}, bar, doc_));
    list_->setRange(doc_.reportPointCount());
    insert(std::make_unique<tv::Button>(tv::Rect{6, 14, 16, 16}, "~I~nsert", cmPointInsert));
    insert(std::make_unique<tv::Button>(tv::Rect{18, 14, 28, 16}, "~E~dit", cmPointEdit));
    insert(std::make_unique<tv::Button>(tv::Rect{30, 14, 40, 16}, "~D~elete", cmPointDelete));
    insert(std::make_unique<tv::Button>(tv::Rect{42, 14, 52, 16}, "~C~lose", tv::cmCancel));
    insert(std::make_unique<tv::StaticText>(tv::Rect{11, 2, 19, 3}, "Station"));
    insert(std::make_unique<tv::StaticText>(tv::Rect{5, 2, 8, 3}, "No."));
    insert(std::make_unique<tv::StaticText>(tv::Rect{24, 2, 35, 3}, "Description"));
    insert(std::make_unique<tv::StaticText>(tv::Rect{41, 2, 51, 3}, "Elev. Adj."));
    selectFirstControl(*this);
}

void ReportPointsDialog::handleEvent(tv::Event& event)
{
    if (event.what == tv::evCommand || event.what == tv::evBroadcast) {
        switch (event.message.command) {
        case cmPointEdit:
        case tv::cmListItemSelected:
            if (list_->range() > 0) {
                editFocused();
                clearEvent(event);
            }
            break;
        case cmPointDelete:
            deleteFocused();
            clearEvent(event);
            break;
        case cmPointInsert:
            insertPoint();
            clearEvent(event);
            break;
        default:
            break;
        }
    }
    tv::Dialog::handleEvent(event);
}

// After an edit the point moves to its sorted place; the focus stays on the row index.
void ReportPointsDialog::editFocused()
{
    if (editReportPoint(doc_, list_->focused(), runReportStationDialog)) listChanged();
}

void ReportPointsDialog::insertPoint()
{
    if (insertReportPoint(doc_, runReportStationDialog, ui_)) listChanged();
}

void ReportPointsDialog::deleteFocused()
{
    if (deleteReportPointAfterQuestion(doc_, list_->focused(), ui_)) listChanged();
}

void ReportPointsDialog::listChanged()
{
    list_->setRange(doc_.reportPointCount());
    list_->drawView();
}

void openReportPoints(AlignmentDocument& doc, UserInteraction& ui)
{
    ReportPointsDialog dialog(doc, ui);
    runDialog(dialog, hcReportPoints);
}

} // namespace gw
