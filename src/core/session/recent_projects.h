#pragma once
// The projects opened or saved last, the latest first, for the File menu. The list is kept in
// a file of its own, one absolute path a line, in the user's state directory
// ($XDG_STATE_HOME/gradewise/recent, else ~/.local/state/gradewise/recent). It is a comfort:
// a file that cannot be read, or does not read as such a list, counts as an empty list and is
// written anew at the next change; a list that cannot be written is kept for the run.

#include <string>
#include <vector>

namespace gw {

inline constexpr std::size_t recentProjectsKept = 4;

// Where the list is kept for this environment: from the values of XDG_STATE_HOME and HOME
// (a relative XDG_STATE_HOME is ignored, as the base directory rules say). Empty when neither
// names a directory.
std::string recentProjectsPath(const std::string& xdgStateHome, const std::string& home);
// The same from the environment of this run.
std::string recentProjectsPathOfThisRun();

// The path as a menu item of at most `width` characters shows it: whole when it fits, else
// its beginning and its end around "..." (the file name is kept whole where it fits).
std::string shortenedPath(const std::string& path, std::size_t width);

class RecentProjects {
public:
    // `file` is where the list is kept; empty: the list is kept for the run only.
    explicit RecentProjects(std::string file);

    // Reads the list from its file; an unreadable or damaged file gives an empty list.
    void load();
    const std::vector<std::string>& paths() const { return paths_; }

    // Puts an absolute path first (taking it out of its old place), keeps recentProjectsKept
    // and writes the file.
    void add(const std::string& path);
    // Takes a path off the list and writes the file.
    void remove(const std::string& path);

private:
    void save() const;

    std::string file_;
    std::vector<std::string> paths_;
};

} // namespace gw
