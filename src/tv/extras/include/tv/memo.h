#pragma once
// A memo: a multi-line text field over a fixed buffer (MemoBuffer), without scroll bars or
// position indicator. The text scrolls within the field to keep the cursor in sight. Enter
// breaks the line (so it does not press the dialog's default button while the memo has the
// focus), typing stops when the buffer is full, Tab leaves the field as usual.
//
// Data record: the used length (16 bits, little-endian) followed by the whole buffer.

#include "tv/memo_buffer.h"
#include "tv/view.h"

namespace tv {

class Memo : public View {
public:
    Memo(const Rect& bounds, std::size_t capacity = MemoBuffer::defaultCapacity);

    const MemoBuffer& buffer() const { return buffer_; }
    void setText(std::string_view text);
    // The first column and line shown.
    Point delta() const { return delta_; }

    void draw(Canvas& canvas) override;
    void handleEvent(Event& event) override;
    std::size_t dataSize() const override { return buffer_.dataSize(); }
    void getData(DataOut rec) const override;
    void setData(DataIn rec) override;

private:
    bool handleKey(const KeyDownEvent& key);
    void placeCursorAt(Point local);
    void trackCursor();

    MemoBuffer buffer_;
    Point delta_;
};

} // namespace tv
