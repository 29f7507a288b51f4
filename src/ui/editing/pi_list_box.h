#pragma once
// The list of the Edit Alignment window: one row per PI of the document, read from the
// document's own list at every redraw (no copy). The owner sets the row count after each
// change.

#include "core/model/alignment_document.h"
#include "tv/list_viewer.h"

namespace gw {

class PiListBox : public tv::ListViewer {
public:
    PiListBox(const tv::Rect& bounds, tv::ScrollBar* vScrollBar);

    // Shows the PIs of a document; the row count follows it and the first row is focused.
    void newList(const AlignmentDocument* doc);
    const AlignmentDocument* list() const { return doc_; }

    // The row text of the PI (piRowText); empty without a list.
    std::string getText(int item, int maxChars) const override;

private:
    const AlignmentDocument* doc_ = nullptr;
};

} // namespace gw
