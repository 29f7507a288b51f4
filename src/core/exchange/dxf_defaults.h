#pragma once
// The settings of the DXF export, as the defaults file keeps them and the DXF Export
// Defaults dialog edits them.

#include <cstdint>

namespace gw {

// Label choices of DxfDefaults::labelOptions. Bit 4 is set by default and means nothing.
inline constexpr std::uint16_t labelPi = 1;            // PI labels and grade labels
inline constexpr std::uint16_t labelPcPt = 2;          // PC and PT labels
inline constexpr std::uint16_t labelMaxMin = 4;        // high and low point labels
inline constexpr std::uint16_t labelElevAtStaGrid = 8; // elevation at each station grid line

// The DXF export settings, with their built-in values. 36 bytes in the file.
struct DxfDefaults {
    std::int16_t profileLayer = 1;
    std::int16_t profileColor = 1;
    std::int16_t tangentLayer = 2;
    std::int16_t tangentColor = 2;
    std::int16_t gridLayer = 3;
    std::int16_t gridColor = 3;
    double textSize = 1.25; // text height, also the unit of label offsets
    double hvRatio = 10.0;  // stations are divided by it
    std::uint16_t labelOptions = 0x1F;
    std::int16_t elevGridIncr = 0; // 0 = 10, 1 = 5
    std::int16_t staGridIncr = 0;  // 0 = 100, 1 = 50, 2 = 25
    std::int16_t profileIncr = 0;  // 0 = 10, 1 = 5, 2 = 15, 3 = 20
    friend bool operator==(const DxfDefaults&, const DxfDefaults&) = default;
};

} // namespace gw
