#pragma once
// The data records of the editing dialogs, byte by byte as the dialogs' controls read and
// write them: the fields in the order of the controls, reals as 8-byte and words as 2-byte
// little-endian values.

#include <array>
#include <cstdint>

#include "core/model/curve_fitting_command.h"
#include "core/model/records.h"

namespace gw {

// station, elevation, curve length, design speed index: 26 bytes.
using PiRecordBytes = std::array<std::uint8_t, 26>;
PiRecordBytes toBytes(const PiRecord& pi);
PiRecord piRecordFrom(const PiRecordBytes& bytes);

// begin grade, end grade: 16 bytes.
using EndGradesBytes = std::array<std::uint8_t, 16>;
EndGradesBytes toBytes(const EndGrades& grades);
EndGrades endGradesFrom(const EndGradesBytes& bytes);

// method, station, elevation, g1, g2: 34 bytes.
using FitRequestBytes = std::array<std::uint8_t, 34>;
FitRequestBytes toBytes(const FitRequest& request);
FitRequest fitRequestFrom(const FitRequestBytes& bytes);

// One word (the code criterion of the Curve Restrictions dialog).
using WordBytes = std::array<std::uint8_t, 2>;
WordBytes toBytes(std::uint16_t word);
std::uint16_t wordFrom(const WordBytes& bytes);

} // namespace gw
