/*
 * Turns status codes into messages and host errno values into status codes. ioStatusFromErrno runs
 * where an operation fails and yields one of the io constants, and IoStatus::text later looks that
 * code up in errorTexts. The two meet only in the code number, so a code returned by the mapping
 * needs a table row to get a text of its own.
 */
#include "core/support/io_error.h"

#include <cerrno>
#include <utility>

namespace gw {

namespace {

// The codes have gaps (6 is followed by 12, 18 by 100), so rows are found by comparing codes, not
// by index. Each text repeats its code, so the two must change together.
constexpr std::pair<std::int16_t, const char*> errorTexts[] = {
    {1, "Error 1  Invalid function number."},
    {2, "Error 2  File not found."},
    {3, "Error 3  Path not found."},
    {4, "Error 4  Too many open files."},
    {5, "Error 5  File access denied."},
    {6, "Error 6  Invalid file handle."},
    {12, "Error 12  Invalid file access code."},
    {15, "Error 15  Invalid drive number"},
    {16, "Error 16  Cannot remove current directory."},
    {17, "Error 17  Cannot rename across drives."},
    {18, "Error 18  No more files."},
    {100, "Error 100  Disk read error."},
    {101, "Error 101  Disk write error."},
    {102, "Error 102  File not assigned."},
    {103, "Error 103  File not open."},
    {104, "Error 104  File not open for input."},
    {105, "Error 105  File not open for output."},
    {106, "Error 106  Invalid numeric format."},
    {150, "Error 150  Disk is write protected."},
    {151, "Error 151  Unknown unit."},
    {152, "Error 152  Drive not ready."},
    {153, "Error 153  Unknown command."},
    {154, "Error 154  CRC error in data."},
    {155, "Error 155  Bad drive request structure length."},
    {156, "Error 156  Disk seek error."},
    {157, "Error 157  Unknown media type."},
    {158, "Error 158  Sector not found."},
    {159, "Error 159  Printer out of paper."},
    {160, "Error 160  Device write fault."},
    {161, "Error 161  Device read fault."},
    {162, "Error 162  Hardware failure."},
};

} // namespace

std::string IoStatus::text() const
{
    for (const auto& [code, text] : errorTexts)
        if (code == code_) return text;
    return "Could not perform operation.";
}

IoStatus ioStatusFromErrno(int error, IoStatus otherwise)
{
    switch (error) {
    case 0:
        // Zero wins over `otherwise`: ioStatusFromErrno(0, io::diskWrite) is ok, so errno must
        // still hold the failure when it is passed in.
        return io::ok;
    case ENOENT:
        return io::fileNotFound;
    case ENOTDIR:
        return io::pathNotFound;
    case EMFILE:
    case ENFILE:
        return io::tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
        return io::accessDenied;
    case EBADF:
        return io::invalidHandle;
    case ENOSPC:
        return io::diskWrite;
    default:
        return otherwise;
    }
}

} // namespace gw
