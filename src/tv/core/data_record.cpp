#include "tv/data_record.h"

#include <algorithm>
#include <stdexcept>

namespace tv {

namespace {

void need(std::size_t size, std::size_t offset, std::size_t n)
{
    if (offset > size || size - offset < n)
        throw std::out_of_range("data record field outside the record");
}

} // namespace

void putU16(DataOut rec, std::size_t offset, std::uint16_t v)
{
    need(rec.size(), offset, 2);
    rec[offset] = static_cast<std::uint8_t>(v & 0xFF);
    rec[offset + 1] = static_cast<std::uint8_t>(v >> 8);
}

std::uint16_t getU16(DataIn rec, std::size_t offset)
{
    need(rec.size(), offset, 2);
    return static_cast<std::uint16_t>(rec[offset] | (rec[offset + 1] << 8));
}

void putU32(DataOut rec, std::size_t offset, std::uint32_t v)
{
    need(rec.size(), offset, 4);
    for (int i = 0; i < 4; ++i)
        rec[offset + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::uint32_t getU32(DataIn rec, std::size_t offset)
{
    need(rec.size(), offset, 4);
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<std::uint32_t>(rec[offset + i]) << (8 * i);
    return v;
}

void putShortString(DataOut rec, std::size_t offset, std::string_view s, std::size_t maxLen)
{
    need(rec.size(), offset, maxLen + 1);
    const std::size_t n = std::min({s.size(), maxLen, std::size_t{255}});
    rec[offset] = static_cast<std::uint8_t>(n);
    std::fill(rec.begin() + static_cast<std::ptrdiff_t>(offset + 1),
              rec.begin() + static_cast<std::ptrdiff_t>(offset + 1 + maxLen), std::uint8_t{0});
    std::copy_n(reinterpret_cast<const std::uint8_t*>(s.data()), n,
                rec.begin() + static_cast<std::ptrdiff_t>(offset + 1));
}

std::string getShortString(DataIn rec, std::size_t offset, std::size_t maxLen)
{
    need(rec.size(), offset, maxLen + 1);
    const std::size_t n = std::min<std::size_t>(rec[offset], maxLen);
    return std::string(reinterpret_cast<const char*>(rec.data() + offset + 1), n);
}

} // namespace tv
