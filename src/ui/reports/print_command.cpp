#include "ui/reports/print_command.h"

#include "core/reports/print_report.h"
#include "ui/reports/screen_preview.h"

namespace gw {

void printProject(UserInteraction& ui, PreviewWindow*& previewWindow, PrintDestination destination,
                  const std::string& projectFileName, const AlignmentDocument& doc)
{
    PrintJob job;
    job.destination = destination;
    job.fileName = reportFileName(projectFileName);
    job.projectFileName = projectFileName;
    ScreenPreview preview(ui, previewWindow);
    printReport(ui, &preview, job, doc);
}

} // namespace gw

namespace gw {

void previewProject(UserInteraction& ui, PreviewWindow*& previewWindow,
                    const std::string& projectFileName, const AlignmentDocument& doc)
{
    printProject(ui, previewWindow, destPreview, projectFileName, doc);
}

} // namespace gw
