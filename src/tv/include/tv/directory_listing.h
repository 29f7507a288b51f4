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
    std::string name;  // a name without its directory, or ".."
    bool directory = false;
    std::uintmax_t size = 0;  // bytes; 0 for directories
    std::time_t modified = 0;
    friend bool operator==(const DirEntry&, const DirEntry&) = default;
};

// The files of `dir` whose names match `wildcard` (tv/wildcard.h), then every subdirectory,
// each group sorted by name without regard to case, then ".." unless `dir` is the root.
// Names starting with a dot are the host's hidden files and are left out, unless the
// wildcard itself starts with a dot. Entries whose status cannot be read are skipped. When
// the directory cannot be read, the list is empty and `error` tells why.
std::vector<DirEntry> listDirectory(const std::filesystem::path& dir, std::string_view wildcard,
                                    std::error_code& error);

// A name typed into the file dialog's input line, read against the dialog's directory.
struct FileInput {
    enum class Kind {
        directory,  // an existing directory (or a text ending in '/'): list it
        wildcard,   // the last part holds '*' or '?': list `dir` with `wildcard`
        file        // anything else: the chosen file `path`
    };
    Kind kind = Kind::file;
    std::filesystem::path dir;   // absolute, normalised
    std::string wildcard;        // for Kind::wildcard
    std::filesystem::path path;  // for Kind::file: absolute, normalised
};

FileInput resolveFileInput(const std::filesystem::path& currentDir, std::string_view text);

// One line of the change-directory dialog's tree: the directories from the root down to
// the current one, each a level deeper, then the subdirectories of the current one.
struct DirTreeEntry {
    std::string name;  // "/" for the root
    std::filesystem::path path;
    int level = 0;
    bool current = false;
};

// The tree for `dir` (made absolute and normalised). Subdirectories that cannot be listed
// are simply not shown; hidden ones (a leading dot) are left out.
std::vector<DirTreeEntry> directoryTree(const std::filesystem::path& dir);

// "ROAD.PGD   12345  Dec 22, 2026  4:05pm": the information line of a listed entry, in local
// time; a directory shows "<DIR>" for its size.
std::string fileInfoText(const DirEntry& entry);

}  // namespace tv
