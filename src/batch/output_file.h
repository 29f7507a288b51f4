#pragma once
// Writing one output file through a StagedFile, with the messages of the command that writes
// it: a file that cannot be created or put in place is said in the command's own words, and
// any error box during the writing (which is how every writer reports a failure) keeps the
// file from replacing its target.

#include <functional>
#include <string>

#include "batch/batch_interaction.h"
#include "core/support/io_error.h"

namespace gw::batch {

// How a command says that its output file failed.
struct OutputMessages {
    // The file could not be created.
    void (*cannotCreate)(UserInteraction& ui, IoStatus status);
    // The finished file could not be given its name.
    void (*cannotFinish)(UserInteraction& ui, IoStatus status);
};

// The overwrite question for an output whose target is a file that is there: true when it
// may be replaced (the answer was Yes, under --force), false when there is nothing to
// replace (no file, a device, standard output). Throws BatchError when the answer was No.
bool mayReplaceOutput(const std::string& target, BatchInteraction& ui);

// Creates a temporary file for target, lets `write` write it by name, and puts it in place
// when the writing showed no error box. An existing target is replaced only with
// replaceExisting; one that appeared meanwhile is asked about again (mayReplaceOutput).
// Messages name target, never the temporary file. Returns exitSuccess or exitFailure.
int writeOutputFile(const std::string& target, bool replaceExisting, BatchInteraction& ui,
                    const OutputMessages& messages,
                    const std::function<void(const std::string& path)>& write);

} // namespace gw::batch
