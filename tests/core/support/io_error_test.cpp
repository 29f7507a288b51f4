/*
 * Checks the text shown for an I/O status and the translation of errno values into such statuses.
 * A code in the table reads "Error", its number, two blanks and a message; other codes share one
 * fallback sentence.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "core/support/io_error.h"

namespace gw {
namespace {

TEST(IoErrorText, TableAndFallback)
{
    // Code 0 has no text of its own and reads like a failure, so callers must test for success
    // before showing the text.
    const std::pair<std::int16_t, const char*> cases[] = {
        {2, "Error 2  File not found."},
        {15, "Error 15  Invalid drive number"}, // the one text without a full stop
        {101, "Error 101  Disk write error."},
        {162, "Error 162  Hardware failure."},
        {0, "Could not perform operation."},
        {7, "Could not perform operation."},
        {-1, "Could not perform operation."},
        {163, "Could not perform operation."},
    };
    for (auto [code, text] : cases)
        EXPECT_EQ(IoStatus{code}.text(), text) << code;
}

TEST(IoErrorText, EveryTableCodeNamesItself)
{
    int known = 0;
    for (int code = -1; code <= 200; ++code) {
        std::string text = IoStatus{static_cast<std::int16_t>(code)}.text();
        if (text == "Could not perform operation.") continue;
        ++known;
        // Searching from position 0 backwards matches only at the start. The two blanks end the
        // number, so code 1 could not pass with the text of code 15.
        EXPECT_EQ(text.rfind("Error " + std::to_string(code) + "  ", 0), 0u) << text;
    }
    // Unknown codes are skipped above, so without this count an empty table would pass.
    EXPECT_EQ(known, 31);
}

TEST(IoStatusFromErrno, HostErrorsMapOntoTableCodes)
{
    const std::pair<int, std::int16_t> cases[] = {
        {0, 0},     {ENOENT, 2}, {ENOTDIR, 3}, {EMFILE, 4}, {EACCES, 5},
        {EPERM, 5}, {EISDIR, 5}, {EROFS, 5},   {EBADF, 6},  {ENOSPC, 101},
    };
    // The second argument is used only for errors without a code of their own: ENOSPC gives 101
    // even though diskRead is passed, while EIO below returns whichever status the caller gave.
    for (auto [error, status] : cases)
        EXPECT_EQ(ioStatusFromErrno(error, io::diskRead).code(), status) << error;
    EXPECT_EQ(ioStatusFromErrno(EIO, io::diskRead), io::diskRead);
    EXPECT_EQ(ioStatusFromErrno(EIO, io::diskWrite), io::diskWrite);
}

} // namespace
} // namespace gw
