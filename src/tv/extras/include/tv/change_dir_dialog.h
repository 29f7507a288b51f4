#pragma once
// The change-directory dialog: the directory name with its history list, the tree from the
// root down to the directory shown and its subdirectories, and the buttons OK, Chdir, Revert
// and Help.
//
// Moving through the tree puts the focused directory into the name field; Chdir, a double
// click or Space shows the tree of the directory named there (up or down the tree); Revert
// goes back to the directory the dialog started in. OK makes the named directory the
// process's current directory; one that cannot be entered gives "Invalid directory" and the
// dialog stays open. Directories are shown as CP437 text and acted on by their host bytes
// (see shownName).

#include <filesystem>
#include <string>
#include <vector>

#include "tv/dialog.h"
#include "tv/directory_listing.h"

namespace tv {

class InputLine;
class ListViewer;

inline constexpr Command cmDirChange = 1120; // the Chdir button (a broadcast)
inline constexpr Command cmDirRevert = 1121; // the Revert button (a broadcast)
inline constexpr const char* invalidDirectoryText = "Invalid directory";

class ChangeDirDialog : public Dialog {
public:
    static constexpr int width = 58, height = 18;

    // `helpButton` adds a Help button (command cmHelp).
    ChangeDirDialog(int historyId, bool helpButton);

    const std::vector<DirTreeEntry>& tree() const { return tree_; }
    const std::filesystem::path& shownDirectory() const { return shown_; }
    InputLine& nameField() const { return *name_; }

    // Shows the tree of a directory; false (and an error box) when it is not one.
    bool showTree(const std::filesystem::path& dir);
    void entryFocused(int index);

    void handleEvent(Event& event) override;
    bool valid(Command command) override;
    // No data record: a path may be longer than a record's 255 characters.
    std::size_t dataSize() const override { return 0; }
    void getData(DataOut) const override {}
    void setData(DataIn) override {}

private:
    std::filesystem::path typedDirectory() const;
    void offer(const std::filesystem::path& dir);

    int historyId_;
    InputLine* name_ = nullptr;
    ListViewer* list_ = nullptr;
    std::vector<DirTreeEntry> tree_;
    std::filesystem::path shown_;
    std::filesystem::path offered_; // the directory last put into the name field
    std::string offeredText_;       // and the text the field took of it
    std::filesystem::path start_;
};

} // namespace tv
