/*
 * Browses directories as an indented tree and changes the process's working directory when OK is
 * accepted. Moving through the list puts the focused entry's path in the name field. The Chdir
 * button or a selection in the list arrives as a broadcast and rebuilds the tree around the
 * directory the field stands for, while Revert rebuilds it around the one current at opening.
 * showTree() replaces the tree, the list's range and the field together, so that list indices keep
 * matching tree_.
 */
#include "tv/change_dir_dialog.h"

#include "tv/button.h"
#include "tv/file_dialog.h"
#include "tv/history_button.h"
#include "tv/input_line.h"
#include "tv/label.h"
#include "tv/list_viewer.h"
#include "tv/message_box.h"
#include "tv/scroll_bar.h"

namespace tv {

namespace fs = std::filesystem;

namespace {

// The tree, each level indented by two more columns, the current directory marked.
class DirTreeList : public ListViewer {
public:
    DirTreeList(const Rect& bounds, ScrollBar* bar, ChangeDirDialog& dialog)
        : ListViewer(bounds, bar), dialog_(dialog)
    {
    }

    std::string getText(int item, int maxChars) const override
    {
        const auto& tree = dialog_.tree();
        if (item < 0 || item >= static_cast<int>(tree.size())) return {};
        const DirTreeEntry& e = tree[static_cast<std::size_t>(item)];
        // A level 2 entry gets four spaces and the two-column corner, so its name starts six
        // columns in; the root, level 0, gets neither.
        std::string text(static_cast<std::size_t>(2 * e.level), ' ');
        const std::string name = shownName(e.name);
        text += e.level == 0 ? name : "\xC0\xC4" + name; // a corner leading to the name
        if (e.current) text += " \x11"; // a small arrow points at the directory shown
        // A negative maxChars would become a huge size_t and cut nothing, so it counts as 0.
        return text.substr(0, static_cast<std::size_t>(std::max(maxChars, 0)));
    }

    void handleEvent(Event& event) override
    {
        // Comparing the focus before and after catches a move whatever caused it, and leaves typed
        // text in the name field alone when the focus stays put.
        const int before = focused();
        ListViewer::handleEvent(event);
        if (focused() != before) dialog_.entryFocused(focused());
    }

private:
    ChangeDirDialog& dialog_;
};

} // namespace

ChangeDirDialog::ChangeDirDialog(int historyId, bool helpButton)
    : Dialog(Rect(0, 0, width, height), "Change Directory"), historyId_(historyId)
{
    options |= ofCentered;
    name_ = insert(std::make_unique<InputLine>(Rect(3, 3, 43, 4),
                                               static_cast<int>(FileDialog::maxNameLength)));
    insert(std::make_unique<Label>(Rect(2, 2, 19, 3), "Directory ~n~ame", name_));
    insert(std::make_unique<HistoryButton>(Rect(43, 3, 46, 4), name_, historyId));
    auto* bar = insert(std::make_unique<ScrollBar>(Rect(43, 6, 44, 16)));
    list_ = insert(std::make_unique<DirTreeList>(Rect(3, 6, 43, 16), bar, *this));
    insert(std::make_unique<Label>(Rect(2, 5, 19, 6), "Directory ~t~ree", list_));
    insert(std::make_unique<Button>(Rect(46, 3, 56, 5), "O~K~", cmOK, bfDefault));
    insert(std::make_unique<Button>(Rect(46, 6, 56, 8), "~C~hdir", cmDirChange, bfBroadcast));
    insert(std::make_unique<Button>(Rect(46, 9, 56, 11), "~R~evert", cmDirRevert, bfBroadcast));
    if (helpButton) insert(std::make_unique<Button>(Rect(46, 12, 56, 14), "~H~elp", cmHelp));
    eventMask |= evBroadcast;

    // showTree() uses list_ and name_, so it can run only after both are inserted.
    start_ = currentDirectory();
    showTree(start_);
    name_->select();
}

bool ChangeDirDialog::showTree(const fs::path& dir)
{
    std::error_code error;
    if (!fs::is_directory(dir, error)) {
        messageBox(invalidDirectoryText, mfError | mfOKButton);
        return false;
    }
    tree_ = directoryTree(dir);
    shown_ = absoluteNormal(dir);
    list_->setRange(static_cast<int>(tree_.size()));
    // The current entry's index equals its depth: for /usr/lib the root is 0, usr 1 and lib 2.
    for (std::size_t i = 0; i < tree_.size(); ++i)
        if (tree_[i].current) list_->focusItem(static_cast<int>(i));
    // DirTreeList reports a focus change only from its handleEvent(), so a focus set from here
    // needs the field filled separately.
    offer(shown_);
    drawView();
    return true;
}

void ChangeDirDialog::entryFocused(int index)
{
    if (index < 0 || index >= static_cast<int>(tree_.size())) return;
    offer(tree_[static_cast<std::size_t>(index)].path);
    drawView();
}

// The field holds at most its maximum length; a longer path shows cut, and as long as the
// field keeps that text it stands for the whole path, never for the cut one (another
// directory, or none).
void ChangeDirDialog::offer(const fs::path& dir)
{
    name_->setText(shownName(dir.string()));
    offered_ = dir;
    // Read back from the field, not taken from shownName(), so that a text the field has cut still
    // compares equal in typedDirectory().
    offeredText_ = name_->text();
}

fs::path ChangeDirDialog::typedDirectory() const
{
    if (name_->text() == offeredText_) return offered_;
    const fs::path typed{hostPathOfText(name_->text())};
    // A relative name counts from the directory shown, not the process's current one: with /usr
    // shown, "../etc" gives /etc.
    return (typed.is_absolute() ? typed : shown_ / typed).lexically_normal();
}

void ChangeDirDialog::handleEvent(Event& event)
{
    if (event.what == evBroadcast) {
        const Command c = event.message.command;
        if (c == cmDirChange || (c == cmListItemSelected && event.message.infoPtr == list_)) {
            clearEvent(event);
            showTree(typedDirectory());
            return;
        }
        if (c == cmDirRevert) {
            clearEvent(event);
            showTree(start_);
            return;
        }
    }
    Dialog::handleEvent(event);
}

// For OK the change of directory is itself the test: if it fails, the command is refused and the
// name field selected. Only a directory that was really entered reaches the history.
bool ChangeDirDialog::valid(Command command)
{
    if (command != cmOK) return Dialog::valid(command);
    const fs::path dir = typedDirectory();
    std::error_code error;
    fs::current_path(dir, error);
    if (error) {
        messageBox(invalidDirectoryText, mfError | mfOKButton);
        name_->select();
        return false;
    }
    addPathToHistory(historyId_, dir);
    return true;
}

} // namespace tv
