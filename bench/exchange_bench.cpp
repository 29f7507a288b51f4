// Files of a 16380-PI alignment: importing a generic file, and storing plus loading the
// project file.

#include <benchmark/benchmark.h>

#include "bench_documents.h"
#include "core/exchange/generic_file.h"
#include "core/files/project_file.h"
#include "core/model/station_collection.h"
#include "core/support/recording_interaction.h"

namespace {

using gw::bench::TempFile;

void importGeneric(benchmark::State& state)
{
    const TempFile file("import.gen");
    {
        gw::RecordingInteraction quiet;
        gw::writeGenericFile(file.path(), gw::bench::rollingRoad(gw::maxListItems), quiet);
    }
    for (auto _ : state) {
        gw::AlignmentDocument doc;
        gw::RecordingInteraction quiet;
        gw::readGenericFile(file.path(), doc, quiet);
        if (doc.piCount() != gw::maxListItems) state.SkipWithError("the import lost PIs");
    }
}
BENCHMARK(importGeneric)->Unit(benchmark::kMillisecond);

void storeAndLoadProject(benchmark::State& state)
{
    const TempFile file("project.pgd");
    gw::AlignmentDocument doc = gw::bench::rollingRoad(gw::maxListItems);
    for (auto _ : state) {
        gw::AlignmentDocument loaded;
        if (!gw::storeProjectFile(file.path(), doc).ok() ||
            !gw::loadProjectFile(file.path(), loaded).ok() || loaded.piCount() != gw::maxListItems)
            state.SkipWithError("the project did not come back");
    }
}
BENCHMARK(storeAndLoadProject)->Unit(benchmark::kMillisecond);

} // namespace
