/*
 * Shows the project's file name and modified mark, remembering both to avoid needless redrawing.
 */
#include "ui/shell/file_status_view.h"

#include "core/session/program_info.h"
#include "ui/shell/clock_view.h"

namespace gw {

FileStatusView::FileStatusView(const tv::Rect& bounds) : tv::View(bounds)
{
    // All four edges follow the owner's lower right corner, so the view moves with it and keeps
    // its size.
    growMode = tv::gfGrowLoX | tv::gfGrowHiX | tv::gfGrowLoY | tv::gfGrowHiY;
}

void FileStatusView::update(const std::string& fileName, bool modified)
{
    if (fileName == fileName_ && modified == modified_) return;
    fileName_ = fileName;
    modified_ = modified;
    drawView();
}

void FileStatusView::draw(tv::Canvas& canvas)
{
    drawIndicator(*this, canvas, fileStatusText(fileName_, modified_));
}

} // namespace gw
