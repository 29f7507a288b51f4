// The project file loader on any bytes: it never crashes, a file it takes is a sound
// document, and writing that document gives a file that loads back to the same bytes.

#include <cstdint>
#include <span>

#include "fuzz/fuzz_input.h"
#include "model/geometry.h"
#include "shell/project_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace gw;
    AlignmentDocument doc;
    if (!loadProject(std::span(data, size), doc).ok()) {
        fuzz::require(doc.piCount() == 0 && doc.reportPointCount() == 0,
                      "a failed load leaves an empty document");
        return 0;
    }
    fuzz::require(!doc.isModified(), "a loaded document is clean");
    // The geometry reads any loaded document.
    (void)firstOverlap(doc);
    for (int i = 0; i < doc.piCount(); ++i) {
        (void)kValue(doc, i);
        (void)elevationAt(doc, pcStation(doc, i));
    }
    const auto bytes = projectFileBytes(doc);
    AlignmentDocument again;
    fuzz::require(loadProject(bytes, again).ok(), "a written project loads again");
    fuzz::require(projectFileBytes(again) == bytes, "a written project loads to the same bytes");
    return 0;
}
