#pragma once
// The Individual Report Points window: the document's report points, one row each, with
// Insert, Edit, Delete and Close. Every change goes to the document at once.

#include "core/model/alignment_document.h"
#include "core/support/interaction.h"
#include "tv/dialog.h"
#include "tv/list_viewer.h"

namespace gw {

// The list shows the document's collection itself: the row count is set by the window, the
// text of each row is read from the document when it is drawn.
class ReportPointListBox : public tv::ListViewer {
public:
    ReportPointListBox(const tv::Rect& bounds, tv::ScrollBar* vScrollBar,
                       const AlignmentDocument& doc);

    std::string getText(int item, int maxChars) const override;

private:
    const AlignmentDocument& doc_;
};

class ReportPointsDialog : public tv::Dialog {
public:
    ReportPointsDialog(AlignmentDocument& doc, UserInteraction& ui);

    ReportPointListBox* list() const { return list_; }

    void handleEvent(tv::Event& event) override;

private:
    void editFocused();
    void insertPoint();
    void deleteFocused();
    // The rows follow the document after a change.
    void listChanged();

    AlignmentDocument& doc_;
    UserInteraction& ui_;
    ReportPointListBox* list_ = nullptr;
};

// The "Points" button of the Report Setup dialog: runs the window until Close or Esc.
void openReportPoints(AlignmentDocument& doc, UserInteraction& ui);

} // namespace gw
