/*
 * Reads directories, builds the directory tree and works out what a typed file name means,
 * translating between host path bytes and the text shown on screen. Chosen paths go into one
 * shared map from shown text to host path, so that a text picked from the history leads back to
 * the exact path it came from. listDirectory() does the reading, and directoryTree() takes its
 * subdirectories from there.
 */
#include "tv/directory_listing.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <map>

#include "text/cp437.h"
#include "tv/history_lists.h"
#include "tv/wildcard.h"

namespace tv {
namespace fs = std::filesystem;

namespace {

std::string lowered(std::string text)
{
    // tolower() is undefined for negative values other than EOF, and bytes above 127 are negative
    // where char is signed, hence the cast.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// By name without regard to case; names equal but for case (ROAD.PGD, road.pgd) still get
// a fixed order.
bool lessIgnoringCase(const DirEntry& a, const DirEntry& b)
{
    const std::string la = lowered(a.name), lb = lowered(b.name);
    return la != lb ? la < lb : a.name < b.name;
}

std::time_t toTimeT(fs::file_time_type t)
{
    using namespace std::chrono;
    // The file clock may count from another epoch than the system clock, so the time is carried
    // over as its distance from now: a file one hour old becomes system time minus one hour.
    const auto sys = time_point_cast<system_clock::duration>(t - fs::file_time_type::clock::now() +
                                                             system_clock::now());
    return system_clock::to_time_t(sys);
}

// Shown texts of chosen paths and the host paths they stand for.
std::map<std::string, std::string, std::less<>>& hostPathsOfChosenTexts()
{
    // Lives until the program ends; std::less<> lets find() take a string_view without building a
    // string.
    static std::map<std::string, std::string, std::less<>> paths;
    return paths;
}

} // namespace

std::string shownName(std::string_view hostName)
{
    return gw::hostPathToText(hostName);
}

void addPathToHistory(int historyId, const fs::path& hostPath)
{
    std::string text = shownName(hostPath.string());
    historyLists().add(historyId, text);
    // The text is moved from only after the history has used it. A later path with the same shown
    // text replaces the earlier one.
    hostPathsOfChosenTexts()[std::move(text)] = hostPath.string();
}

std::string hostPathOfText(std::string_view text)
{
    const auto& paths = hostPathsOfChosenTexts();
    const auto found = paths.find(text);
    return found != paths.end() ? found->second : gw::textToHostPath(text);
}

// Falls back to the root when the current directory cannot be determined, so that absoluteNormal()
// still has an absolute base.
fs::path currentDirectory()
{
    std::error_code error;
    fs::path cwd = fs::current_path(error);
    return error ? fs::path("/") : cwd;
}

// Works on the text of the path alone, so the path need not exist, and "a/../b" becomes "b" even
// where a is a symbolic link.
fs::path absoluteNormal(const fs::path& path)
{
    return (path.is_absolute() ? path : currentDirectory() / path).lexically_normal();
}

// The result holds the matching files, then the directories, each group sorted, and last "..". If
// the directory cannot be opened, the list is empty and error is set.
std::vector<DirEntry> listDirectory(const fs::path& dir, std::string_view wildcard,
                                    std::error_code& error)
{
    error.clear();
    std::vector<DirEntry> files, dirs;
    // Names starting with a dot, directories included, are left out unless the wildcard starts
    // with one too; an empty wildcard hides them.
    const bool showHidden = !wildcard.empty() && wildcard.front() == '.';
    // With this option a directory the user may not read counts as empty instead of setting error.
    fs::directory_iterator it(dir, fs::directory_options::skip_permission_denied, error);
    if (error) return {};
    for (const fs::directory_iterator end; it != end; it.increment(error)) {
        if (error) return {};
        const std::string name = it->path().filename().string();
        if (name.empty() || (name.front() == '.' && !showHidden)) continue;
        // Kept apart from error, so that one entry whose status cannot be read is skipped without
        // failing the whole listing.
        std::error_code statError;
        const fs::file_status status = it->status(statError); // follows symbolic links
        if (statError) continue;
        DirEntry entry;
        entry.name = name;
        entry.directory = fs::is_directory(status);
        // Directories pass whatever the wildcard, so that the user can still walk into them. Files
        // are matched by their shown text, the form a wildcard has on screen.
        if (!entry.directory && !matchWildcard(wildcard, shownName(name))) continue;
        if (!entry.directory) {
            const auto size = it->file_size(statError);
            entry.size = statError ? 0 : size;
        }
        const auto when = it->last_write_time(statError);
        entry.modified = statError ? 0 : toTimeT(when);
        (entry.directory ? dirs : files).push_back(std::move(entry));
    }
    std::sort(files.begin(), files.end(), lessIgnoringCase);
    std::sort(dirs.begin(), dirs.end(), lessIgnoringCase);
    files.insert(files.end(), dirs.begin(), dirs.end());
    const fs::path absolute = absoluteNormal(dir);
    if (absolute.has_relative_path() && absolute.relative_path() != ".") {
        // ".." shows the date of the parent directory, as any other directory its own.
        std::error_code statError;
        const auto when = fs::last_write_time(absolute.parent_path(), statError);
        files.push_back(DirEntry{"..", true, 0, statError ? 0 : toTimeT(when)});
    }
    return files;
}

// Relative text counts from currentDir. With /data/maps, "" gives that directory, "*.pgd" gives it
// with a new wildcard, and "old/road.pgd" gives the file /data/maps/old/road.pgd with dir
// /data/maps/old. A file need not exist.
FileInput resolveFileInput(const fs::path& currentDir, std::string_view text)
{
    FileInput input;
    const fs::path typed{std::string(text)};
    fs::path full =
        absoluteNormal(typed.is_absolute() ? typed : absoluteNormal(currentDir) / typed);
    const std::string last = typed.filename().string();
    // Tested before the wildcard, so an existing directory whose name looks like a wildcard is
    // still opened.
    if (text.empty() || text.back() == '/' || fs::is_directory(full)) {
        input.kind = FileInput::Kind::directory;
        // lexically_normal keeps a trailing separator as an empty file name; drop it.
        input.dir = full.filename().empty() && full.has_parent_path() && full != full.root_path()
                        ? full.parent_path()
                        : full;
        return input;
    }
    if (hasWildcard(last)) {
        input.kind = FileInput::Kind::wildcard;
        input.dir = full.parent_path();
        input.wildcard = last;
        return input;
    }
    input.kind = FileInput::Kind::file;
    input.dir = full.parent_path();
    input.path = full;
    return input;
}

std::vector<DirTreeEntry> directoryTree(const fs::path& dir)
{
    const fs::path absolute = absoluteNormal(dir);
    std::vector<DirTreeEntry> tree;
    fs::path walked = absolute.root_path();
    tree.push_back({walked.string(), walked, 0, false});
    for (const fs::path& part : absolute.relative_path()) {
        if (part.empty()) continue; // a trailing separator
        walked /= part;
        // So far the tree is a single chain from the root, so its size is the level of the next
        // entry.
        tree.push_back({part.string(), walked, static_cast<int>(tree.size()), false});
    }
    // Must come before the subdirectories are added, while the last entry is still the directory
    // itself.
    tree.back().current = true;
    const int level = tree.back().level + 1;
    std::error_code error;
    // If the directory cannot be opened, the tree simply ends at its own entry.
    for (const DirEntry& entry : listDirectory(absolute, "", error))
        if (entry.directory && entry.name != "..")
            tree.push_back({entry.name, absolute / entry.name, level, false});
    return tree;
}

std::string fileInfoText(const DirEntry& entry)
{
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm local{};
    localtime_r(&entry.modified, &local);
    // Hours 0 and 12 both read as 12: 00:05 becomes 12:05am and 13:05 becomes 1:05pm.
    const int hour12 = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
    char buffer[96];
    const std::string size = entry.directory ? "<DIR>" : std::to_string(entry.size);
    std::snprintf(buffer, sizeof buffer, "%s  %s %d, %d  %d:%02d%s", size.c_str(),
                  months[local.tm_mon], local.tm_mday, local.tm_year + 1900, hour12, local.tm_min,
                  local.tm_hour < 12 ? "am" : "pm");
    return shownName(entry.name) + "  " + buffer;
}

} // namespace tv
