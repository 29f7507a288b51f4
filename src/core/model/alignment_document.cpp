#include "core/model/alignment_document.h"

#include <utility>

#include "core/model/document_stream.h"

namespace gw {

AlignmentDocument::AlignmentDocument()
{
    initNew(ProjectInfo{});
}

void AlignmentDocument::initNew(ProjectInfo info)
{
    content_ = DocumentContent{};
    content_.projectInfo = std::move(info);
    modified_ = false;
}

void AlignmentDocument::dispose()
{
    initNew(ProjectInfo{});
    if (disposeListener_.call) disposeListener_.call();
}

void AlignmentDocument::load(ByteReader& in)
{
    std::optional<DocumentContent> read = readDocumentStream(in);
    if (read)
        content_ = std::move(*read);
    else
        content_ = DocumentContent{};
    modified_ = false;
}

void AlignmentDocument::store(ByteWriter& out)
{
    writeDocumentStream(content_, out);
    out.flush();
    if (out.ok()) modified_ = false;
}

void AlignmentDocument::setProjectInfo(ProjectInfo info)
{
    content_.projectInfo = std::move(info);
    modified_ = true;
}

void AlignmentDocument::setEndGrades(EndGrades grades)
{
    content_.endGrades = grades;
    modified_ = true;
}

void AlignmentDocument::setCodeCriterion(CodeCriterion value)
{
    content_.codeCriterion = value;
    modified_ = true;
}

void AlignmentDocument::setReportSetup(ReportSetup setup)
{
    content_.reportSetup = std::move(setup);
    modified_ = true;
}

int AlignmentDocument::addPi(PiRecord pi)
{
    const int index = content_.piList.insert(pi);
    if (index >= 0) modified_ = true;
    return index;
}

int AlignmentDocument::replacePi(int index, PiRecord pi)
{
    modified_ = true;
    return content_.piList.replace(index, pi);
}

void AlignmentDocument::deletePi(int index)
{
    content_.piList.removeAt(index);
    modified_ = true;
}

int AlignmentDocument::addReportPoint(ReportPoint point)
{
    const int index = content_.reportPoints.insert(std::move(point));
    if (index >= 0) modified_ = true;
    return index;
}

int AlignmentDocument::replaceReportPoint(int index, ReportPoint point)
{
    modified_ = true;
    return content_.reportPoints.replace(index, std::move(point));
}

void AlignmentDocument::deleteReportPoint(int index)
{
    content_.reportPoints.removeAt(index);
    modified_ = true;
}

} // namespace gw
