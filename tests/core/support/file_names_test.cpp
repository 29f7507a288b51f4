/*
 * Checks path helpers that work on the text alone, then fileExists against a real temporary
 * directory. Backslash, slash and colon all end the directory part whatever the host, so DOS and
 * Unix paths go through the same functions. An extension counts only when its dot comes after the
 * last of these delimiters.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/support/file_names.h"

namespace gw {
namespace {

using Pair = std::pair<const char*, const char*>;

TEST(ForceExtension, ReplacesAppendsOrKeeps)
{
    const std::string longDirectory = "/tmp/" + std::string(120, 'd') + ".x/";
    struct Case {
        std::string name, ext, result;
    };
    // An empty name stays empty instead of becoming a bare extension, a trailing dot is reused,
    // and an extension is cut to four characters, so ABCDEF gives ABCD.
    const Case cases[] = {
        {"REPORT.TXT", "PRN", "REPORT.PRN"},
        {"C:\\DIR.X\\FILE", "PRN", "C:\\DIR.X\\FILE.PRN"},
        {"/home/me/dir.x/road", "PGD", "/home/me/dir.x/road.PGD"},
        {"", "PGD", ""},
        {"road.", "PGD", "road.PGD"},
        // The same extension but for case names the same file: kept as it is.
        {"road.pgd", "PGD", "road.pgd"},
        {"road.txt", "PGD", "road.PGD"},
        {"road.pgd", "BAK", "road.BAK"},
        {"road", "ABCDEF", "road.ABCD"},
        // No path is cut, however long.
        {longDirectory + "road.pgd", "PRN", longDirectory + "road.PRN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(forceExtension(c.name, c.ext), c.result) << c.name;
}

TEST(HasExtension, DotInDirectoryIsNoExtension)
{
    EXPECT_TRUE(hasExtension("REPORT.TXT"));
    // The result is the zero-based index of the last dot; the dot at index 3 belongs to the name's
    // middle.
    EXPECT_EQ(extensionDot("a/b.c.pgd"), 5u);
    EXPECT_FALSE(hasExtension("C:\\DIR.X\\FILE"));
    EXPECT_FALSE(hasExtension("dir.x/file"));
    EXPECT_FALSE(hasExtension("file"));
}

TEST(JustFileName, PartAfterLastDelimiter)
{
    const std::string longName(100, 'n');
    const Pair cases[] = {
        {"C:\\DIR\\FILE.PGD", "FILE.PGD"},
        {"/home/me/road.pgd", "road.pgd"},
        {"C:FILE", "FILE"},
        {"road", "road"},
        {"dir/", ""},
        {"", ""},
    };
    for (auto [path, name] : cases)
        EXPECT_EQ(justFileName(path), name) << path;
    EXPECT_EQ(justFileName("/tmp/" + longName), longName);
}

TEST(AddBackslash, AppendsSlashWhereNeeded)
{
    // "C:" is left alone because a delimiter after it would turn the drive's current directory
    // into its root. An empty name would likewise become the root.
    const Pair cases[] = {
        {"C:", "C:"},
        {"C:\\", "C:\\"},
        {"", ""},
        {"/home/me", "/home/me/"},
        {"/home/me/", "/home/me/"},
    };
    for (auto [dir, result] : cases)
        EXPECT_EQ(addBackslash(dir), result) << dir;
}

class FileExists : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the unique name over the six X characters, so it needs a writable buffer,
        // and the string holds the real path only after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "gw-names-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the test body runs.
        std::ofstream(dir_ / "road.pgd") << "x";
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

// The directory exists on disk and must still give false. In the last check the length 5 is needed
// to keep the leading NUL in the string; without it the suffix would be empty and the name would
// be that of the existing file.
TEST_F(FileExists, OnlyEntriesThatAreNotDirectories)
{
    const std::string file = (dir_ / "road.pgd").string();
    EXPECT_TRUE(fileExists(file));
    EXPECT_FALSE(fileExists(dir_.string()));
    EXPECT_FALSE(fileExists((dir_ / "missing.pgd").string()));
    EXPECT_FALSE(fileExists(""));
    // A NUL must not cut the name down to an existing file.
    EXPECT_FALSE(fileExists(file + std::string("\0.bak", 5)));
}

} // namespace
} // namespace gw
