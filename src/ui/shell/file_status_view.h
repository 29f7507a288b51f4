#pragma once
// The file status at the right end of the status line: "* " while the project has unsaved
// changes (two blanks when not) and the file-name part of the project's file.

#include <string>

#include "tv/view.h"

namespace gw {

class FileStatusView : public tv::View {
public:
    // One line, fileStatusWidth columns.
    explicit FileStatusView(const tv::Rect& bounds);

    // Takes the current file name and modified flag; redraws when either changed.
    void update(const std::string& fileName, bool modified);
    const std::string& fileName() const { return fileName_; }
    bool modified() const { return modified_; }

    void draw(tv::Canvas& canvas) override;

private:
    std::string fileName_;
    bool modified_ = false;
};

} // namespace gw
