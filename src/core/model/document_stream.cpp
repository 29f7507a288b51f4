#include "core/model/document_stream.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace gw {

namespace {

constexpr std::uint8_t duplicatesAllowed = 1;

template <typename Item, typename WriteItem>
void writeList(const StationCollection<Item>& list, std::int16_t listId, std::int16_t itemId,
               WriteItem writeItem, ByteWriter& out)
{
    out.writeI16(listId);
    out.writeI16(static_cast<std::int16_t>(list.count()));
    out.writeI16(static_cast<std::int16_t>(list.limit()));
    out.writeI16(listLimitDelta);
    for (const Item& item : list) {
        out.writeI16(itemId);
        writeItem(item, out);
    }
    out.writeU8(duplicatesAllowed);
}

// Reads a list whose object must carry listId and whose items must carry itemId. The count
// is checked before anything is allocated, so a hostile count cannot ask for memory; the
// delta and the duplicates byte are read and ignored (our lists always grow by 5 and
// always allow equal stations).
template <typename Item, typename ReadItem>
StationCollection<Item> readList(ByteReader& in, std::int16_t listId, std::int16_t itemId,
                                 ReadItem readItem)
{
    const std::int16_t id = in.readI16();
    const std::int16_t count = in.readI16();
    const std::int16_t limit = in.readI16();
    in.readI16(); // delta
    if (!in.ok()) return {};
    if (id != listId || count < 0 || count > maxListItems || limit < count) {
        in.fail();
        return {};
    }
    std::vector<Item> items;
    items.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count && in.ok(); ++k) {
        if (in.readI16() != itemId) {
            in.fail();
            break;
        }
        items.push_back(readItem(in));
    }
    in.readU8(); // duplicates
    if (!in.ok()) return {};
    return StationCollection<Item>::fromStored(std::move(items), limit);
}

void writeEndGrades(const EndGrades& grades, ByteWriter& out)
{
    out.writeF64(grades.beginGrade);
    out.writeF64(grades.endGrade);
}

EndGrades readEndGrades(ByteReader& in)
{
    EndGrades grades;
    grades.beginGrade = in.readF64();
    grades.endGrade = in.readF64();
    return grades;
}

} // namespace

void writePiRecord(const PiRecord& pi, ByteWriter& out)
{
    out.writeF64(pi.station);
    out.writeF64(pi.elevation);
    out.writeF64(pi.curveLength);
    out.writeI16(pi.designSpeed);
}

PiRecord readPiRecord(ByteReader& in)
{
    PiRecord pi;
    pi.station = in.readF64();
    pi.elevation = in.readF64();
    pi.curveLength = in.readF64();
    pi.designSpeed = in.readI16();
    return pi;
}

void writeReportPoint(const ReportPoint& point, ByteWriter& out)
{
    out.writeF64(point.station);
    out.writeF64(point.elevationAdjustment);
    out.writeShortString(point.description, ReportPoint::descriptionMax);
}

ReportPoint readReportPoint(ByteReader& in)
{
    ReportPoint point;
    point.station = in.readF64();
    point.elevationAdjustment = in.readF64();
    point.description = in.readShortString(ReportPoint::descriptionMax);
    return point;
}

void writeProjectInfo(const ProjectInfo& info, ByteWriter& out)
{
    out.writeShortString(info.companyName, ProjectInfo::textMax);
    out.writeShortString(info.projectName, ProjectInfo::textMax);
    out.writeShortString(info.projectNumber, ProjectInfo::textMax);
    out.writeShortString(info.taskDescription, ProjectInfo::textMax);
    out.writeShortString(info.designer, ProjectInfo::textMax);
    const std::size_t used = std::min(info.memoText.size(), ProjectInfo::memoMax);
    out.writeU16(static_cast<std::uint16_t>(used));
    for (std::size_t k = 0; k < ProjectInfo::memoMax; ++k)
        out.writeU8(k < used ? static_cast<std::uint8_t>(info.memoText[k]) : 0);
}

ProjectInfo readProjectInfo(ByteReader& in)
{
    ProjectInfo info;
    info.companyName = in.readShortString(ProjectInfo::textMax);
    info.projectName = in.readShortString(ProjectInfo::textMax);
    info.projectNumber = in.readShortString(ProjectInfo::textMax);
    info.taskDescription = in.readShortString(ProjectInfo::textMax);
    info.designer = in.readShortString(ProjectInfo::textMax);
    const std::uint16_t used = in.readU16();
    const std::vector<std::uint8_t> memo = in.readBytes(ProjectInfo::memoMax);
    if (!in.ok()) return {};
    if (used > ProjectInfo::memoMax) {
        in.fail();
        return {};
    }
    info.memoText.assign(memo.begin(), memo.begin() + used);
    return info;
}

void writeReportSetup(const ReportSetup& setup, ByteWriter& out)
{
    out.writeShortString(setup.title, ReportSetup::titleMax);
    out.writeF64(setup.startStation);
    out.writeF64(setup.endStation);
    out.writeF64(setup.stationIncrement);
    out.writeF64(setup.elevationAdjustment);
    out.writeU16(setup.options);
}

ReportSetup readReportSetup(ByteReader& in)
{
    ReportSetup setup;
    setup.title = in.readShortString(ReportSetup::titleMax);
    setup.startStation = in.readF64();
    setup.endStation = in.readF64();
    setup.stationIncrement = in.readF64();
    setup.elevationAdjustment = in.readF64();
    setup.options = in.readU16();
    return setup;
}

void writeDocumentStream(const DocumentContent& content, ByteWriter& out)
{
    writeList(content.piList, typeIdPiCollection, typeIdPiRecord, writePiRecord, out);
    writeEndGrades(content.endGrades, out);
    writeProjectInfo(content.projectInfo, out);
    out.writeU16(content.codeCriterion);
    writeReportSetup(content.reportSetup, out);
    writeList(content.reportPoints, typeIdReportPointCollection, typeIdReportPoint,
              writeReportPoint, out);
}

std::optional<DocumentContent> readDocumentStream(ByteReader& in)
{
    DocumentContent content;
    content.piList = readList<PiRecord>(in, typeIdPiCollection, typeIdPiRecord, readPiRecord);
    content.endGrades = readEndGrades(in);
    content.projectInfo = readProjectInfo(in);
    content.codeCriterion = in.readU16();
    content.reportSetup = readReportSetup(in);
    content.reportPoints =
        readList<ReportPoint>(in, typeIdReportPointCollection, typeIdReportPoint, readReportPoint);
    if (!in.ok()) return std::nullopt;
    return content;
}

} // namespace gw
