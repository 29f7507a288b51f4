#pragma once
// What the file dialog lists: the files of one directory that match a wildcard, its
// subdirectories and "..", and how a name typed into the dialog is understood.

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace tv {

// The process's current directory; "/" when it is gone (deleted under the program).
std::filesystem::path currentDirectory();
// A path made absolute against the current directory and normalised; never throws.
std::filesystem::path absoluteNormal(const std::filesystem::path& path);

struct DirEntry {
    std::string name; // host bytes: a name without its directory, or ".."
    bool directory = false;
    std::uintmax_t size = 0; // bytes; 0 for directories
    std::time_t modified = 0;
    friend bool operator==(const DirEntry&, const DirEntry&) = default;
};

// Host names are UTF-8 bytes, the framework's texts CP437 (text/cp437.h): the dialogs
// show a name as hostPathToText gives it and keep its host bytes to act on. A typed text is
// taken back to a host path by textToHostPath.
//
// The host name as the dialogs show it.
std::string shownName(std::string_view hostName);

// A path chosen in a dialog goes to the front of history list `historyId` as it is shown;
// the host path behind that text is remembered for the run, so that a name holding a
// character the PC lacks (shown as '?') still opens when taken from the history.
void addPathToHistory(int historyId, const std::filesystem::path& hostPath);
// The host path that a text of a name field stands for: the one remembered for it by
// addPathToHistory, else the text converted by textToHostPath.
std::string hostPathOfText(std::string_view text);

// The files of `dir` whose names, as shown, match `wildcard` (tv/wildcard.h; a text of the
// name field, so '?' matches a character the PC lacks too), then every subdirectory,
// each group sorted by name without regard to case, then ".." unless `dir` is the root.
// Names starting with a dot are the host's hidden files and are left out, unless the
// wildcard itself starts with a dot. Entries whose status cannot be read are skipped. When
// the directory cannot be read, the list is empty and `error` tells why.
std::vector<DirEntry> listDirectory(const std::filesystem::path& dir, std::string_view wildcard,
                                    std::error_code& error);

// A name typed into the file dialog's input line, read against the dialog's directory.
struct FileInput {
    enum class Kind {
        directory, // an existing directory (or a text ending in '/'): list it
        wildcard,  // the last part holds '*' or '?': list `dir` with `wildcard`
        file       // anything else: the chosen file `path`
    };
    Kind kind = Kind::file;
    std::filesystem::path dir;  // absolute, normalised
    std::string wildcard;       // for Kind::wildcard
    std::filesystem::path path; // for Kind::file: absolute, normalised
};

FileInput resolveFileInput(const std::filesystem::path& currentDir, std::string_view text);

// One line of the change-directory dialog's tree: the directories from the root down to
// the current one, each a level deeper, then the subdirectories of the current one.
struct DirTreeEntry {
    std::string name; // host bytes; "/" for the root
    std::filesystem::path path;
    int level = 0;
    bool current = false;
};

// The tree for `dir` (made absolute and normalised). Subdirectories that cannot be listed
// are simply not shown; hidden ones (a leading dot) are left out.
std::vector<DirTreeEntry> directoryTree(const std::filesystem::path& dir);

// "ROAD.PGD   12345  Dec 22, 2026  4:05pm": the information line of a listed entry (its name
// as shown), in local time; a directory shows "<DIR>" for its size.
std::string fileInfoText(const DirEntry& entry);

} // namespace tv
