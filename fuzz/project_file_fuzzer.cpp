// The project file loader on any bytes: it never crashes, a file it takes is a sound
// document, and writing that document gives a file that loads back to the same bytes. What
// the Edit Alignment window computes from a loaded document (the rows, the curve
// information, the code check) works on any of them.

#include <cstdint>
#include <span>

#include "core/files/project_file.h"
#include "core/model/code_check.h"
#include "core/model/curve_text.h"
#include "core/model/geometry.h"
#include "core/reports/curve_lines.h"
#include "core/support/recording_interaction.h"
#include "fuzz/fuzz_input.h"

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
        (void)piRowText(i + 1, doc.piAt(i), doc.codeCriterion());
        (void)curveInfoLines(doc, i);
        (void)elevationAt(doc, pcStation(doc, i));
    }
    RecordingInteraction ui; // answers Yes to every "Continue check?"
    (void)checkAllCurves(doc, ui);
    const auto bytes = projectFileBytes(doc);
    AlignmentDocument again;
    fuzz::require(loadProject(bytes, again).ok(), "a written project loads again");
    fuzz::require(projectFileBytes(again) == bytes, "a written project loads to the same bytes");
    return 0;
}
