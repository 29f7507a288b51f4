#pragma once
// The byte layout of the document stream that a project file holds after its signature.
//
//   piList        id 1002, count, limit, delta 5, count x (id 1003 + 26 bytes), duplicates 1
//   endGrades     16 bytes
//   projectInfo   252 bytes
//   codeCriterion 2 bytes (before reportSetup, although it follows it in memory)
//   reportSetup   53 bytes
//   reportPoints  id 1005, count, limit, delta 5, count x (id 1004 + 29 bytes), duplicates 1
//
// 341 + 28 n + 31 m bytes for n PIs and m report points.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/model/alignment_document.h"
#include "core/model/byte_stream.h"

namespace gw {

inline constexpr std::int16_t typeIdDocument = 1001;
inline constexpr std::int16_t typeIdPiCollection = 1002;
inline constexpr std::int16_t typeIdPiRecord = 1003;
inline constexpr std::int16_t typeIdReportPoint = 1004;
inline constexpr std::int16_t typeIdReportPointCollection = 1005;

// The size of the stream of a document with this many PIs and report points.
constexpr std::size_t documentStreamSize(std::size_t piCount, std::size_t reportPointCount)
{
    return 341 + 28 * piCount + 31 * reportPointCount;
}
inline constexpr std::size_t maxDocumentStreamSize = documentStreamSize(maxListItems, maxListItems);

// The report setup record: the title (a length byte and titleMax characters), the four
// reals and the options word. The Report Setup dialog's data record is this record.
inline constexpr std::size_t reportSetupRecordSize = 1 + ReportSetup::titleMax + 4 * 8 + 2;
static_assert(reportSetupRecordSize == 53, "the report setup record of the layout above");

void writeDocumentStream(const DocumentContent& content, ByteWriter& out);
// Reads a whole stream; nothing (and a failed reader) on a short stream, a list count
// below 0 or above maxListItems, a limit below the count, a type id other than the one
// expected at that place, a string length above its field or a memo length above 120.
std::optional<DocumentContent> readDocumentStream(ByteReader& in);

// The single records, as they appear inside the stream.
void writePiRecord(const PiRecord& pi, ByteWriter& out);
PiRecord readPiRecord(ByteReader& in);
void writeReportPoint(const ReportPoint& point, ByteWriter& out);
ReportPoint readReportPoint(ByteReader& in);
void writeProjectInfo(const ProjectInfo& info, ByteWriter& out);
ProjectInfo readProjectInfo(ByteReader& in);
void writeReportSetup(const ReportSetup& setup, ByteWriter& out);
ReportSetup readReportSetup(ByteReader& in);

} // namespace gw
