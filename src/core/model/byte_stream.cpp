/*
 * Turns numbers, strings and raw bytes into little-endian byte sequences and back. On the reading
 * side each value is fetched through take, which checks the bounds and advances the position, so
 * the failure rule sits in one place. On the writing side bytes gather in a vector until flush
 * hands them to the sink.
 */
#include "core/model/byte_stream.h"

#include <algorithm>
#include <bit>
#include <cerrno>

#include "core/support/io_error.h"

namespace gw {

const std::uint8_t* ByteReader::take(std::size_t count)
{
    if (!ok_) return nullptr;
    // Comparing with what remains, not adding count to the position, keeps a huge count from
    // overflowing. A short read leaves the position where it was.
    if (remaining() < count) {
        fail(); // a short read
        return nullptr;
    }
    const std::uint8_t* at = bytes_.data() + position_;
    position_ += count;
    return at;
}

std::uint8_t ByteReader::readU8()
{
    const std::uint8_t* at = take(1);
    return at ? at[0] : 0;
}

std::uint16_t ByteReader::readU16()
{
    const std::uint8_t* at = take(2);
    // Low byte first: the bytes 0x34 0x12 give 0x1234.
    return at ? static_cast<std::uint16_t>(at[0] | (at[1] << 8)) : 0;
}

std::int16_t ByteReader::readI16()
{
    return static_cast<std::int16_t>(readU16());
}

double ByteReader::readF64()
{
    const std::uint8_t* at = take(8);
    if (!at) return 0.0;
    std::uint64_t bits = 0;
    for (int k = 7; k >= 0; --k)
        bits = (bits << 8) | at[k];
    return std::bit_cast<double>(bits);
}

std::string ByteReader::readShortString(std::size_t maxLength)
{
    const std::size_t length = readU8();
    // The whole field is taken whatever the length byte says, so the next field starts at the
    // right place: with maxLength 12 and length 3, 13 bytes are consumed and 3 returned.
    const std::uint8_t* at = take(maxLength);
    if (!at) return {};
    if (length > maxLength) {
        fail();
        return {};
    }
    return std::string(reinterpret_cast<const char*>(at), length);
}

std::vector<std::uint8_t> ByteReader::readBytes(std::size_t count)
{
    const std::uint8_t* at = take(count);
    if (!at) return {};
    return std::vector<std::uint8_t>(at, at + count);
}

void ByteReader::fail(IoStatus status)
{
    if (!ok_) return;
    ok_ = false;
    status_ = status;
}

void ByteWriter::writeU8(std::uint8_t value)
{
    if (ok_) bytes_.push_back(value);
}

void ByteWriter::writeU16(std::uint16_t value)
{
    writeU8(static_cast<std::uint8_t>(value & 0xFF));
    writeU8(static_cast<std::uint8_t>(value >> 8));
}

void ByteWriter::writeI16(std::int16_t value)
{
    writeU16(static_cast<std::uint16_t>(value));
}

void ByteWriter::writeF64(double value)
{
    auto bits = std::bit_cast<std::uint64_t>(value);
    for (int k = 0; k < 8; ++k, bits >>= 8)
        writeU8(static_cast<std::uint8_t>(bits & 0xFF));
}

void ByteWriter::writeShortString(const std::string& text, std::size_t maxLength)
{
    // The length must fit its single byte, so maxLength may not exceed 255.
    const std::size_t length = std::min(text.size(), maxLength);
    writeU8(static_cast<std::uint8_t>(length));
    for (std::size_t k = 0; k < maxLength; ++k)
        writeU8(k < length ? static_cast<std::uint8_t>(text[k]) : 0);
}

void ByteWriter::writeBytes(std::span<const std::uint8_t> bytes)
{
    if (ok_) bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void ByteWriter::flush()
{
    if (!sink_ || !ok_) return;
    // Cleared so that an error left by an earlier call is not taken for the cause of this write's
    // failure.
    errno = 0;
    const std::size_t written = std::fwrite(bytes_.data(), 1, bytes_.size(), sink_);
    if (written != bytes_.size() || std::fflush(sink_) != 0) {
        fail(ioStatusFromErrno(errno, io::diskWrite));
        return;
    }
    // Emptied only after success, so a second flush does not write the same bytes twice.
    bytes_.clear();
}

void ByteWriter::fail(IoStatus status)
{
    if (!ok_) return;
    ok_ = false;
    status_ = status;
}

} // namespace gw
