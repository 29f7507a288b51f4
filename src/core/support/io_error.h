#pragma once
// File and device status codes and their texts.
//
// Codes follow the DOS numbering the program's messages were written for: 1 to 18 are
// operating-system function errors, 100 to 106 the file layer's own, 150 to 162 device
// failures. Host errors are mapped onto them by ioStatusFromErrno.

#include <cstdint>
#include <string>

namespace gw {

// The status of a file or device operation as it travels from the file code to the message
// that explains it: 0 while all is well, else the code of the first failure. Only its text
// is ever shown; no file stores it.
class IoStatus {
public:
    constexpr IoStatus() = default;
    constexpr explicit IoStatus(std::int16_t code) : code_(code) {}

    constexpr std::int16_t code() const { return code_; }
    constexpr bool ok() const { return code_ == 0; }
    // The one-line text of the code: the table's text ("Error 2  File not found."), else
    // "Could not perform operation." (0 and a short read or write included).
    std::string text() const;

    friend constexpr bool operator==(IoStatus, IoStatus) = default;

private:
    std::int16_t code_ = 0;
};

namespace io {
inline constexpr IoStatus ok{};
inline constexpr IoStatus fileNotFound{2};
inline constexpr IoStatus pathNotFound{3};
inline constexpr IoStatus tooManyOpenFiles{4};
inline constexpr IoStatus accessDenied{5};
inline constexpr IoStatus invalidHandle{6};
inline constexpr IoStatus diskRead{100};
inline constexpr IoStatus diskWrite{101};
inline constexpr IoStatus invalidNumericFormat{106};
} // namespace io

// Maps a host errno onto a status code. ENOENT 2, ENOTDIR 3, EMFILE 4,
// EACCES/EPERM/EISDIR/EROFS 5, EBADF 6, ENOSPC 101; `otherwise` for any other error
// (io::diskRead after a read, io::diskWrite after a write), 0 for 0.
IoStatus ioStatusFromErrno(int error, IoStatus otherwise);

} // namespace gw
