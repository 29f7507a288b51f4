#include "batch/output_file.h"

#include "batch/command_line.h"
#include "batch/staged_file.h"
#include "core/support/io_error.h"
#include "core/support/user_messages.h"

namespace gw::batch {

bool mayReplaceOutput(const std::string& target, BatchInteraction& ui)
{
    if (!StagedFile(target).replacesFile()) return false;
    if (!confirmOverwrite(ui))
        throw BatchError{"'" + target + "' was not replaced; --force replaces it"};
    return true;
}

int writeOutputFile(const std::string& target, bool replaceExisting, BatchInteraction& ui,
                    const OutputMessages& messages,
                    const std::function<void(const std::string& path)>& write)
{
    StagedFile file(target);
    if (const std::int16_t status = file.create(); status != 0) {
        messages.cannotCreate(ui, status);
        return exitFailure;
    }
    ui.showPathAs(file.path(), target == standardOutputName ? "standard output" : target);

    const int errorsBefore = ui.errorCount();
    write(file.path());
    if (ui.errorCount() != errorsBefore) return exitFailure;

    StagedFile::Outcome outcome = file.commit(replaceExisting);
    // Another writer made the file since the command looked: asked about as though it had
    // been there from the start.
    if (outcome.targetAppeared)
        outcome = mayReplaceOutput(target, ui) ? file.commit(true)
                                               : StagedFile::Outcome{false, io::accessDenied};
    if (outcome.status != 0) {
        messages.cannotFinish(ui, outcome.status);
        return exitFailure;
    }
    return exitSuccess;
}

} // namespace gw::batch
