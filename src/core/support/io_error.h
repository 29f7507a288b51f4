#pragma once
// File and device status codes and their texts.
//
// Codes follow the DOS numbering the program's messages were written for: 1 to 18 are
// operating-system function errors, 100 to 106 the file layer's own, 150 to 162 device
// failures. Host errors are mapped onto them by ioStatusFromErrno.

#include <cstdint>
#include <string>

namespace gw {

namespace io {
inline constexpr std::int16_t ok = 0;
inline constexpr std::int16_t fileNotFound = 2;
inline constexpr std::int16_t pathNotFound = 3;
inline constexpr std::int16_t tooManyOpenFiles = 4;
inline constexpr std::int16_t accessDenied = 5;
inline constexpr std::int16_t invalidHandle = 6;
inline constexpr std::int16_t diskRead = 100;
inline constexpr std::int16_t diskWrite = 101;
inline constexpr std::int16_t invalidNumericFormat = 106;
} // namespace io

// The one-line text of a status: the table's text, else "Could not perform operation.".
std::string ioErrorText(std::int16_t status);

// Maps a host errno onto a status code. ENOENT 2, ENOTDIR 3, EMFILE 4,
// EACCES/EPERM/EISDIR/EROFS 5, EBADF 6, ENOSPC 101; `otherwise` for any other error
// (io::diskRead after a read, io::diskWrite after a write), 0 for 0.
std::int16_t ioStatusFromErrno(int error, std::int16_t otherwise);

} // namespace gw
