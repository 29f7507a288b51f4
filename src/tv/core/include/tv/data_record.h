#pragma once
// Fields of a dialog's data record. A dialog's record is the concatenation of its controls'
// records in insertion order; each control reads and writes its own part. Multi-byte fields
// are little-endian; a string field of at most N characters is N + 1 bytes: a length byte,
// then N character bytes of which the first `length` are significant (the rest are zero when
// we write them).

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tv {

using DataOut = std::span<std::uint8_t>;
using DataIn = std::span<const std::uint8_t>;

void putU16(DataOut rec, std::size_t offset, std::uint16_t v);
std::uint16_t getU16(DataIn rec, std::size_t offset);
void putU32(DataOut rec, std::size_t offset, std::uint32_t v);
std::uint32_t getU32(DataIn rec, std::size_t offset);
// A string of at most maxLen characters: maxLen + 1 bytes at offset. Longer text is cut.
void putShortString(DataOut rec, std::size_t offset, std::string_view s, std::size_t maxLen);
// The length byte is limited to maxLen when it claims more.
std::string getShortString(DataIn rec, std::size_t offset, std::size_t maxLen);

} // namespace tv
