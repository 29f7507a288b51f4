#include "ui/editing/dialog_records.h"

#include "tv/data_record.h"
#include "ui/fields/real_input_line.h"

namespace gw {

PiRecordBytes toBytes(const PiRecord& pi)
{
    PiRecordBytes b{};
    putReal(b, 0, pi.station);
    putReal(b, 8, pi.elevation);
    putReal(b, 16, pi.curveLength);
    tv::putU16(b, 24, static_cast<std::uint16_t>(pi.designSpeed));
    return b;
}

PiRecord piRecordFrom(const PiRecordBytes& b)
{
    return {getReal(b, 0), getReal(b, 8), getReal(b, 16),
            static_cast<std::int16_t>(tv::getU16(b, 24))};
}

EndGradesBytes toBytes(const EndGrades& grades)
{
    EndGradesBytes b{};
    putReal(b, 0, grades.beginGrade);
    putReal(b, 8, grades.endGrade);
    return b;
}

EndGrades endGradesFrom(const EndGradesBytes& b)
{
    return {getReal(b, 0), getReal(b, 8)};
}

FitRequestBytes toBytes(const FitRequest& request)
{
    FitRequestBytes b{};
    tv::putU16(b, 0, request.method);
    putReal(b, 2, request.station);
    putReal(b, 10, request.elevation);
    putReal(b, 18, request.g1);
    putReal(b, 26, request.g2);
    return b;
}

FitRequest fitRequestFrom(const FitRequestBytes& b)
{
    return {tv::getU16(b, 0), getReal(b, 2), getReal(b, 10), getReal(b, 18), getReal(b, 26)};
}

WordBytes toBytes(std::uint16_t word)
{
    WordBytes b{};
    tv::putU16(b, 0, word);
    return b;
}

std::uint16_t wordFrom(const WordBytes& b)
{
    return tv::getU16(b, 0);
}

} // namespace gw
