#pragma once
// Little-endian byte streams for the binary files, written and read field by field.
//
// A stream remembers the first failure: once it has failed, every further read gives zero
// values and every write is dropped, so a loader can read a whole record and test the
// status once. The status is 0 after a short read or write, which is why a failed stream
// is told apart by ok() and not by its status.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "core/support/io_error.h"

namespace gw {

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint8_t readU8();
    std::int16_t readI16();
    std::uint16_t readU16();
    double readF64();
    // A string field of at most maxLength characters: a length byte, then maxLength bytes
    // of which the first (length) count. A length byte above maxLength fails the stream.
    std::string readShortString(std::size_t maxLength);
    // Exactly count bytes, or a failure (and an empty result) when fewer remain.
    std::vector<std::uint8_t> readBytes(std::size_t count);

    // Marks the stream failed with a status; the first failure is kept.
    void fail(IoStatus status = {});
    bool ok() const { return ok_; }
    IoStatus status() const { return status_; }
    std::size_t position() const { return position_; }
    std::size_t remaining() const { return bytes_.size() - position_; }

private:
    const std::uint8_t* take(std::size_t count);

    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
    bool ok_ = true;
    IoStatus status_;
};

// Collects the bytes of a file in memory. With a sink, flush() writes what was collected
// to it and records a host write error as the stream's status.
class ByteWriter {
public:
    ByteWriter() = default;
    explicit ByteWriter(std::FILE* sink) : sink_(sink) {}

    void writeU8(std::uint8_t value);
    void writeI16(std::int16_t value);
    void writeU16(std::uint16_t value);
    void writeF64(double value);
    // A string field of maxLength + 1 bytes: the length byte, the text, zero padding. A
    // longer text is cut to maxLength.
    void writeShortString(const std::string& text, std::size_t maxLength);
    void writeBytes(std::span<const std::uint8_t> bytes);

    // Writes the collected bytes to the sink, if any, and flushes it.
    void flush();
    void fail(IoStatus status = {});
    bool ok() const { return ok_; }
    IoStatus status() const { return status_; }
    // Everything written so far (and not yet flushed to a sink).
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
    std::FILE* sink_ = nullptr;
    bool ok_ = true;
    IoStatus status_;
};

} // namespace gw
