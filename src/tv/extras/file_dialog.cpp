#include "tv/file_dialog.h"

#include <cctype>

#include "text/cp437.h"
#include "tv/button.h"
#include "tv/history_button.h"
#include "tv/input_line.h"
#include "tv/label.h"
#include "tv/list_viewer.h"
#include "tv/program.h"
#include "tv/scroll_bar.h"
#include "tv/wildcard.h"

namespace tv {

namespace fs = std::filesystem;

namespace {

// An entry as the list and the name field show it, and the host name that text stands for.
std::string entryText(const DirEntry& e)
{
    return shownName(e.name) + (e.directory ? "/" : "");
}

std::string entryHostText(const DirEntry& e)
{
    return e.directory ? e.name + "/" : e.name;
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    if (prefix.size() > text.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) !=
            std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

// The entries of the dialog's directory, with a search by the first letters typed.
class FileList : public ListViewer {
public:
    FileList(const Rect& bounds, ScrollBar* bar, FileDialog& dialog)
        : ListViewer(bounds, bar), dialog_(dialog)
    {
    }

    std::string getText(int item, int maxChars) const override
    {
        const auto& entries = dialog_.entries();
        if (item < 0 || item >= static_cast<int>(entries.size())) return {};
        return entryText(entries[static_cast<std::size_t>(item)])
            .substr(0, static_cast<std::size_t>(std::max(maxChars, 0)));
    }

    void resetSearch() { typed_.clear(); }

    void handleEvent(Event& event) override
    {
        const int before = focused();
        if (event.what == evKeyDown && getState(sfFocused) && search(event.keyDown)) {
            clearEvent(event);
        } else {
            if (event.what == evKeyDown || event.what == evMouseDown) typed_.clear();
            ListViewer::handleEvent(event);
        }
        if (focused() != before) dialog_.entryFocused(focused());
    }

    void setState(std::uint16_t flags, bool enable) override
    {
        ListViewer::setState(flags, enable);
        // Getting the focus shows the focused entry in the name field at once.
        if ((flags & sfFocused) && enable && range() > 0) dialog_.entryFocused(focused());
        if (flags & sfFocused) typed_.clear();
    }

private:
    bool search(const KeyDownEvent& key)
    {
        std::string typed = typed_;
        if (key.keyCode == kbBack) {
            if (typed.empty()) return false;
            typed.pop_back();
        } else if (key.scanCode() == 0 && key.charCode() > ' ') {
            typed.push_back(static_cast<char>(key.charCode()));
        } else {
            return false;
        }
        const auto& entries = dialog_.entries();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (startsWithIgnoringCase(shownName(entries[i].name), typed)) {
                typed_ = typed;
                if (static_cast<int>(i) != focused()) focusItem(static_cast<int>(i));
                return true;
            }
        }
        return true; // nothing starts so: the key is taken, the search stays as it was
    }

    FileDialog& dialog_;
    std::string typed_;
};

// The directory and wildcard listed, and the size and date of the focused entry.
class FileInfoPane : public View {
public:
    FileInfoPane(const Rect& bounds, const FileDialog& dialog, const ListViewer& list)
        : View(bounds), dialog_(dialog), list_(list)
    {
    }

    void draw(Canvas& canvas) override
    {
        const std::uint8_t color = mapColor(dpal::infoPane);
        canvas.fill(getExtent(), ' ', color);
        const int width = size().x - 2;
        std::string where =
            shownName((dialog_.directory() / gw::textToHostPath(dialog_.wildcard())).string());
        if (static_cast<int>(where.size()) > width) // the end of a long path matters most
            where = "..." + where.substr(where.size() - static_cast<std::size_t>(width - 3));
        canvas.text(1, 0, where, color, width);
        const int index = list_.focused();
        const auto& entries = dialog_.entries();
        if (!dialog_.listError().empty())
            canvas.text(1, 1, dialog_.listError(), color, width);
        else if (index >= 0 && index < static_cast<int>(entries.size()))
            canvas.text(1, 1, fileInfoText(entries[static_cast<std::size_t>(index)]), color, width);
    }

private:
    const FileDialog& dialog_;
    const ListViewer& list_;
};

} // namespace

FileDialog::FileDialog(const FileDialogSetup& setup)
    : Dialog(Rect(0, 0, width, height), setup.title), setup_(setup)
{
    options |= ofCentered;
    helpCtx = setup.helpContext;

    name_ = insert(std::make_unique<InputLine>(Rect(3, 3, 34, 4), static_cast<int>(maxNameLength)));
    insert(std::make_unique<Label>(Rect(2, 2, 3 + hotTextWidth(setup.inputLabel) + 1, 3),
                                   setup.inputLabel, name_));
    insert(std::make_unique<HistoryButton>(Rect(34, 3, 37, 4), name_, setup.historyId));

    auto* bar = insert(std::make_unique<ScrollBar>(Rect(34, 6, 35, 16)));
    list_ = insert(std::make_unique<FileList>(Rect(3, 6, 34, 16), bar, *this));
    insert(std::make_unique<Label>(Rect(2, 5, 9, 6), "~F~iles", list_));

    insert(std::make_unique<Button>(
        Rect(38, 3, 50, 5), (setup.buttons & fdOpenButton) ? "~O~pen" : "O~K~", cmOK, bfDefault));
    insert(std::make_unique<Button>(Rect(38, 6, 50, 8), "Cancel", cmCancel));
    if (setup.buttons & fdHelpButton)
        insert(std::make_unique<Button>(Rect(38, 9, 50, 11), "~H~elp", cmHelp));
    insert(std::make_unique<FileInfoPane>(Rect(1, 17, width - 1, 19), *this, *list_));

    // The directory to open on: that of the initial name when it names an existing one.
    const fs::path cwd = currentDirectory();
    const FileInput start = resolveFileInput(cwd, setup.initialName);
    std::error_code error;
    const fs::path startDir = fs::is_directory(start.dir, error) ? start.dir : cwd;
    showDirectory(startDir, start.kind == FileInput::Kind::wildcard ? shownName(start.wildcard)
                                                                    : setup.wildcard);
    // The field holds at most maxLen() characters; a longer initial path is shown by its
    // name alone (its directory is the one listed), never cut into another path.
    const bool fits =
        shownName(setup.initialName).size() <= static_cast<std::size_t>(name_->maxLen());
    if (!fits && start.kind == FileInput::Kind::file && start.dir == dir_)
        offer(start.path.filename().string());
    else
        offer(setup.initialName);
    name_->select();
}

void FileDialog::showDirectory(const fs::path& dir, const std::string& wildcard)
{
    std::error_code error;
    auto entries = listDirectory(dir, wildcard, error);
    if (error) {
        // The old list stays; the information line tells why the new one is not there.
        listError_ = "Cannot list " + shownName(dir.string()) + ": " + error.message();
        drawView();
        return;
    }
    listError_.clear();
    dir_ = absoluteNormal(dir);
    wildcard_ = wildcard;
    entries_ = std::move(entries);
    static_cast<FileList*>(list_)->resetSearch();
    list_->setRange(static_cast<int>(entries_.size()));
    list_->focusItem(0);
    drawView();
}

void FileDialog::entryFocused(int index)
{
    if (index < 0 || index >= static_cast<int>(entries_.size())) return;
    const DirEntry& entry = entries_[static_cast<std::size_t>(index)];
    name_->setText(entryText(entry));
    offeredText_ = name_->text();
    offeredHost_ = entryHostText(entry);
    drawView();
}

void FileDialog::offer(const std::string& hostText)
{
    name_->setText(shownName(hostText));
    offeredText_ = name_->text();
    offeredHost_ = hostText;
}

void FileDialog::handleEvent(Event& event)
{
    // A double click or Space in the list acts as the default button.
    if (event.what == evBroadcast && event.message.command == cmListItemSelected &&
        event.message.infoPtr == list_) {
        clearEvent(event);
        putEvent(Event::command(cmOK));
        return;
    }
    Dialog::handleEvent(event);
}

bool FileDialog::valid(Command command)
{
    if (command == cmCancel || command == cmValid) return Dialog::valid(command);
    if (command != cmOK) return Dialog::valid(command);
    return accept();
}

bool FileDialog::accept()
{
    // The host bytes of the name offered, as long as the field shows it unchanged (a name
    // with a character the PC lacks is shown with '?' and could not be typed back).
    const std::string typed = name_->text();
    const std::string hostText = typed == offeredText_ ? offeredHost_ : hostPathOfText(typed);
    const FileInput input = resolveFileInput(dir_, hostText);
    if (input.kind != FileInput::Kind::file) {
        showDirectory(input.dir, input.kind == FileInput::Kind::wildcard ? shownName(input.wildcard)
                                                                         : wildcard_);
        // Walking the list goes on in the list, its first entry in the name field, so that
        // Enter acts on it; from the name field the wildcard waits for the next name.
        if (list_->getState(sfFocused)) {
            entryFocused(list_->focused());
        } else {
            offer(gw::textToHostPath(wildcard_));
            name_->select();
        }
        return false;
    }
    fs::path path = input.path;
    // "road" under "*.pgd" means road.pgd, unless a file "road" exists.
    const std::string ext = fs::path(setup_.wildcard).extension().string();
    std::error_code error;
    if (!path.has_extension() && !fs::exists(path, error) && ext.size() > 1 && !hasWildcard(ext))
        path += ext;
    chosen_ = path;
    addPathToHistory(setup_.historyId, chosen_);
    return true;
}

std::string runFileDialog(Program& program, const FileDialogSetup& setup)
{
    FileDialog dialog(setup);
    if (program.execView(dialog) == cmCancel) return {};
    return dialog.fileName().string();
}

} // namespace tv
