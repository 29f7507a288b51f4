#include "batch/output_file.h"

#include "batch/command_line.h"
#include "batch/staged_file.h"

namespace gw::batch {

int writeOutputFile(const std::string& target, BatchInteraction& ui, const OutputMessages& messages,
                    const std::function<void(const std::string& path)>& write)
{
    const AboutFile about(ui, target);
    // "File written to" once the file has its name, not before.
    HeldNotes notes(ui);
    StagedFile file(target);
    if (const IoStatus status = file.create(); !status.ok()) {
        messages.cannotCreate(ui, status);
        return exitFailure;
    }
    ui.showPathAs(file.path(), target);

    const int errorsBefore = ui.errorCount();
    write(file.path());
    if (ui.errorCount() != errorsBefore) return exitFailure;

    if (const IoStatus status = file.commit(); !status.ok()) {
        messages.cannotFinish(ui, status);
        return exitFailure;
    }
    notes.release();
    return exitSuccess;
}

} // namespace gw::batch
