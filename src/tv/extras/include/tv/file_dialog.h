#pragma once
// The file dialog: a name field with its history list, the list of the current directory
// (the files matching the wildcard, the subdirectories and ".."), an information line about
// the focused entry, and the buttons Open or OK, Cancel and, when asked for, Help.
//
// Moving through the list puts the focused name into the name field. Enter or a double
// click on a directory lists that directory; on a file it chooses the file. Typing while the
// list has the focus moves to the first name that starts with what was typed. A directory
// or a wildcard typed into the name field is listed instead of being chosen; a name without
// an extension that does not exist gets the wildcard's extension (road -> road.pgd under
// "*.pgd"). The chosen name goes to the front of the history list.
//
// Names are shown as CP437 text (shownName) and typed as CP437 text; the dialog returns host
// bytes: those of the listed or given name the field shows, else the typed text converted.

#include <filesystem>
#include <string>
#include <vector>

#include "tv/dialog.h"
#include "tv/directory_listing.h"

namespace tv {

class InputLine;
class ListViewer;
class ScrollBar;

// Which buttons the dialog has, combined with |.
inline constexpr unsigned fdOpenButton = 0x01; // "~O~pen" instead of "O~K~"
inline constexpr unsigned fdHelpButton = 0x02;

struct FileDialogSetup {
    std::string wildcard = "*.*";
    std::string title;
    std::string inputLabel = "~N~ame";
    std::string initialName; // what the name field starts with: a wildcard or a host path
    unsigned buttons = 0;
    int historyId = 0;
    HelpCtx helpContext = hcNoContext;
};

class FileDialog : public Dialog {
public:
    static constexpr int width = 52, height = 20;
    // Paths are never cut (a cut path names another file): the name field asks for as much
    // as the host allows (the input line may hold fewer, see FileDialog()), and the dialog
    // has no data record, which could hold only 255 characters: the caller reads fileName().
    static constexpr std::size_t maxNameLength = 4095;

    // Opens on the process's current directory, or on the directory of the initial name
    // when that exists.
    explicit FileDialog(const FileDialogSetup& setup);

    // The chosen file (host bytes): absolute and normalised. Meaningful after OK.
    const std::filesystem::path& fileName() const { return chosen_; }
    const std::filesystem::path& directory() const { return dir_; }
    const std::string& wildcard() const { return wildcard_; }
    const std::vector<DirEntry>& entries() const { return entries_; }
    // The message of the last directory that could not be listed (empty when none).
    const std::string& listError() const { return listError_; }
    InputLine& nameField() const { return *name_; }

    // Lists a directory with a wildcard.
    void showDirectory(const std::filesystem::path& dir, const std::string& wildcard);
    // Puts the focused entry's name into the name field.
    void entryFocused(int index);

    void handleEvent(Event& event) override;
    bool valid(Command command) override;
    std::size_t dataSize() const override { return 0; }
    void getData(DataOut) const override {}
    void setData(DataIn) override {}

private:
    bool accept();
    // Puts a host name or path into the name field as it is shown.
    void offer(const std::string& hostText);

    FileDialogSetup setup_;
    InputLine* name_ = nullptr;
    ListViewer* list_ = nullptr;
    std::filesystem::path dir_;
    std::string wildcard_;
    std::vector<DirEntry> entries_;
    std::string listError_;
    std::filesystem::path chosen_;
    std::string offeredText_; // the text the name field took of the name last put there
    std::string offeredHost_; // and that name's host bytes
};

// Runs a file dialog modally; the chosen path, or empty when it was cancelled.
std::string runFileDialog(Program& program, const FileDialogSetup& setup);

} // namespace tv
