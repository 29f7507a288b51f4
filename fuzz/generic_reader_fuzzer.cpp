// The generic file reader on any file: it never crashes or hangs, and what it reads into
// the project is a project that saves and loads again.

#include <cstdint>

#include "core/exchange/generic_file.h"
#include "core/files/project_file.h"
#include "core/model/alignment_document.h"
#include "core/support/recording_interaction.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace gw;
    static fuzz::ScratchFile file(".gen");
    AlignmentDocument doc;
    RecordingInteraction ui;
    readGenericFile(file.write(data, size), doc, ui);
    fuzz::require(!ui.statusShown(), "the status window is closed");
    AlignmentDocument again;
    fuzz::require(loadProject(projectFileBytes(doc), again).ok(), "an import saves and loads");
    return 0;
}
