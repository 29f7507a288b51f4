/*
 * Builds the text of a list row and carries insert, edit and delete through to the document.
 * Insert and edit hand a point to the dialog and change the document only when a point comes back;
 * delete depends on the answer to its question. Edit and delete check the row against the current
 * count before using it.
 */
#include "core/reports/report_point_commands.h"

#include "core/model/document_messages.h"
#include "core/support/text_util.h"

namespace gw {

namespace {

bool isRow(const AlignmentDocument& doc, int row)
{
    return row >= 0 && row < doc.reportPointCount();
}

} // namespace

std::string reportPointRowText(int index, const ReportPoint& point)
{
    std::string row = padRight(longToText(index + 1), 3);
    row += realToText(point.station, 13, 4);
    row += "   ";
    row += padRight(point.description, 12);
    row += "    ";
    row += realToText(point.elevationAdjustment, 7, 4);
    // The columns add up to 3 + 13 + 3 + 12 + 4 + 7 = 42 characters, so the cut at 50 matters only
    // when a field comes out wider than its column.
    if (row.size() > reportPointRowMax) row.resize(reportPointRowMax);
    return row;
}

bool insertReportPoint(AlignmentDocument& doc, const ReportStationDialogRunner& dialog,
                       UserInteraction& ui)
{
    if (doc.reportPoints().isFull()) {
        reportListFull(ui);
        return false;
    }
    const std::optional<ReportPoint> point = dialog(ReportPoint{});
    if (!point) return false;
    // A negative result from addReportPoint counts as nothing added.
    return doc.addReportPoint(*point) >= 0;
}

bool editReportPoint(AlignmentDocument& doc, int row, const ReportStationDialogRunner& dialog)
{
    if (!isRow(doc, row)) return false;
    const std::optional<ReportPoint> point = dialog(doc.reportPointAt(row));
    if (!point) return false;
    doc.replaceReportPoint(row, *point);
    return true;
}

bool deleteReportPointAfterQuestion(AlignmentDocument& doc, int row, UserInteraction& ui)
{
    const auto answer = ui.messageBox(deleteReportPointQuestion, MessageKind::confirmation,
                                      button::yes | button::no);
    if (answer != cmd::yes || !isRow(doc, row)) return false;
    doc.deleteReportPoint(row);
    return true;
}

} // namespace gw
