/*
 * Checks the parts beneath the file and directory dialogs without any dialog or terminal: matching
 * names, listing a directory, reading typed input, building the directory tree, formatting file
 * details and keeping history lists. Tests that need real files use a fixture that makes a new
 * temporary directory for each test and deletes it afterwards. Matching and typed input are driven
 * by tables of cases, and a failing case prints its input.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

#include "tv/directory_listing.h"
#include "tv/history_lists.h"
#include "tv/wildcard.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

TEST(Wildcard, MatchesWithoutRegardToCase)
{
    struct Case {
        const char* pattern;
        const char* name;
        bool matches;
    };
    // The pattern has to cover the whole name, so "road.pgd.bak" fails "*.pgd". A star may match
    // nothing, while a question mark needs exactly one character: in "rod.inr" it uses up the 'd',
    // and the pattern's own 'd' then meets the dot. "*.*" also takes names without a dot, as in
    // DOS.
    const Case cases[] = {
        {"*.pgd", "road.pgd", true},    {"*.pgd", "ROAD.PGD", true},
        {"*.PGD", "Road.Pgd", true},    {"*.pgd", "road.pgd.bak", false},
        {"*.pgd", "roadpgd", false},    {"*.*", "README", true},
        {"*.*", "a.b.c", true},         {"*", "", true},
        {"ro?d.*", "ROAD.inr", true},   {"ro?d.*", "rod.inr", false},
        {"*a*b*", "xxaxxbxx", true},    {"*a*b*", "xxbxxaxx", false},
        {"road.pgd", "ROAD.PGD", true}, {"?", "", false},
        {"*.inr", ".inr", true},        {"a*", "b", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(matchWildcard(c.pattern, c.name), c.matches) << c.pattern << " / " << c.name;
}

class TempDir : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the X's in place, so this must be a writable array and not a pointer
        // to a literal.
        char name[] = "/tmp/gw-listing-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        root_ = name;
    }
    void TearDown() override { fs::remove_all(root_); }
    void file(const std::string& name, std::size_t bytes = 0)
    {
        // The temporary stream is closed at the end of the statement, so the file has its full
        // size before a test lists it.
        std::ofstream(root_ / name) << std::string(bytes, 'x');
    }
    // Marks directories with a trailing slash, so one comparison checks both the order and the
    // kind of the entries.
    static std::vector<std::string> names(const std::vector<DirEntry>& entries)
    {
        std::vector<std::string> result;
        for (const auto& e : entries)
            result.push_back(e.directory ? e.name + "/" : e.name);
        return result;
    }
    fs::path root_;
};

TEST_F(TempDir, ListsMatchingFilesThenDirectoriesThenParent)
{
    file("road.pgd", 12);
    file("ROUTE.PGD");
    file("notes.txt");
    file(".hidden.pgd");
    fs::create_directory(root_ / "zeta");
    fs::create_directory(root_ / "Alpha.pgd"); // a directory is listed whatever its name
    std::error_code error;
    const auto entries = listDirectory(root_, "*.pgd", error);
    ASSERT_FALSE(error);
    // Files sort without regard to case: by plain byte values "ROUTE.PGD" would come before
    // "road.pgd". The hidden file is left out although it matches the pattern.
    EXPECT_EQ(names(entries),
              (std::vector<std::string>{"road.pgd", "ROUTE.PGD", "Alpha.pgd/", "zeta/", "../"}));
    EXPECT_EQ(entries[0].size, 12u);
    EXPECT_GT(entries[0].modified, 0);
    EXPECT_GT(entries.back().modified, 0); // "..", dated like the parent directory

    // A pattern that itself begins with a dot brings the hidden files in.
    EXPECT_EQ(names(listDirectory(root_, ".*", error)).front(), ".hidden.pgd");
}

TEST_F(TempDir, RootHasNoParentAndAMissingDirectoryIsAnError)
{
    std::error_code error;
    const auto rootEntries = listDirectory("/", "*.*", error);
    ASSERT_FALSE(error);
    for (const auto& e : rootEntries)
        EXPECT_NE(e.name, "..");
    // Failure is reported through the error code together with an empty list, not by an exception.
    EXPECT_TRUE(listDirectory(root_ / "missing", "*.*", error).empty());
    EXPECT_TRUE(error);
}

TEST_F(TempDir, TypedNamesAreReadAgainstTheCurrentDirectory)
{
    fs::create_directory(root_ / "sub");
    using Kind = FileInput::Kind;
    struct Case {
        std::string typed;
        Kind kind;
        fs::path dir;
        std::string wildcard;
        fs::path path;
    };
    // An existing directory is recognised without a slash, and a trailing slash makes even the
    // absent "newdir/" a directory. The wildcard is filled in just for wildcards and the path just
    // for files. Paths compare element by element, so "sub/../x.gen" must come back already
    // reduced, and an absolute name ignores the base directory.
    const Case cases[] = {
        {"", Kind::directory, root_, "", ""},
        {"sub", Kind::directory, root_ / "sub", "", ""},
        {"sub/", Kind::directory, root_ / "sub", "", ""},
        {"..", Kind::directory, root_.parent_path(), "", ""},
        {"newdir/", Kind::directory, root_ / "newdir", "", ""},
        {"*.INR", Kind::wildcard, root_, "*.INR", ""},
        {"sub/r*.pgd", Kind::wildcard, root_ / "sub", "r*.pgd", ""},
        {"road.pgd", Kind::file, root_, "", root_ / "road.pgd"},
        {"sub/../x.gen", Kind::file, root_, "", root_ / "x.gen"},
        {"/etc/hosts", Kind::file, "/etc", "", "/etc/hosts"},
    };
    for (const Case& c : cases) {
        const FileInput input = resolveFileInput(root_, c.typed);
        EXPECT_EQ(input.kind, c.kind) << c.typed;
        EXPECT_EQ(input.dir, c.dir) << c.typed;
        EXPECT_EQ(input.wildcard, c.wildcard) << c.typed;
        EXPECT_EQ(input.path, c.path) << c.typed;
    }
}

TEST_F(TempDir, TheTreeRunsFromTheRootToTheSubdirectories)
{
    fs::create_directories(root_ / "b" / "deep");
    fs::create_directory(root_ / "A");
    fs::create_directory(root_ / ".git");
    file("plain.txt");
    // The path leads back to root_, so root_ has to be the current entry, under its own name.
    const auto tree = directoryTree(root_ / "b" / "..");
    std::vector<std::string> lines;
    for (const auto& e : tree)
        lines.push_back(std::string(static_cast<std::size_t>(e.level), ' ') + e.name +
                        (e.current ? " *" : ""));
    const std::string leaf = root_.filename().string();
    // The indent is the level. Only direct subdirectories follow the current one, so "deep" is
    // missing, as are the hidden directory and the plain file.
    EXPECT_EQ(lines, (std::vector<std::string>{"/", " tmp", "  " + leaf + " *", "   A", "   b"}));
    EXPECT_EQ(tree.back().path, root_ / "b");
    const auto rootTree = directoryTree("/");
    EXPECT_TRUE(rootTree.front().current);
    EXPECT_EQ(rootTree.front().name, "/");
}

TEST(FileInfo, ShowsSizeOrDirectoryAndTheDate)
{
    std::tm when{};
    when.tm_year = 2026 - 1900;
    when.tm_mon = 11;
    when.tm_mday = 22;
    when.tm_hour = 16;
    when.tm_min = 5;
    // Lets mktime work out whether daylight saving applies. The zero left by the initialiser would
    // state that it does not.
    when.tm_isdst = -1;
    const std::time_t t = std::mktime(&when);
    EXPECT_EQ(fileInfoText(DirEntry{"ROAD.PGD", false, 12345, t}),
              "ROAD.PGD  12345  Dec 22, 2026  4:05pm");
    EXPECT_EQ(fileInfoText(DirEntry{"sub", true, 0, t}), "sub  <DIR>  Dec 22, 2026  4:05pm");
}

TEST(HistoryLists, NewestFirstWithoutDuplicatesPerNumber)
{
    HistoryLists h;
    h.add(100, "a.pgd");
    h.add(100, "b.pgd");
    h.add(101, "c.inr");
    // Adding a name again moves it to the front instead of storing it twice, and the empty string
    // below is not stored.
    h.add(100, "a.pgd");
    h.add(100, "");
    EXPECT_EQ(h.items(100), (std::vector<std::string>{"a.pgd", "b.pgd"}));
    EXPECT_EQ(h.items(101), (std::vector<std::string>{"c.inr"}));
    EXPECT_TRUE(h.items(7).empty());
    for (std::size_t i = 0; i < HistoryLists::maxItems + 5; ++i)
        h.add(1, std::to_string(i));
    // Stops the test on a wrong size, since front() on an empty list is undefined.
    ASSERT_EQ(h.items(1).size(), HistoryLists::maxItems);
    EXPECT_EQ(h.items(1).front(), std::to_string(HistoryLists::maxItems + 4));
}

} // namespace
} // namespace tv
