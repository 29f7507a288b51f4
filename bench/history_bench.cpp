// The undo history of a 16380-PI project after 1000 edits: the time of the edits as the
// program makes them (one step each), the time to undo and redo them all, and the memory the
// history holds, both as it counts itself and as the heap measures it (glibc's mallinfo2:
// the bytes in use after the edits less those before; a replaced PI leaves the list's size
// as it was, so the difference is the history's).

#include <benchmark/benchmark.h>

#include <malloc.h>

#include "bench_documents.h"
#include "core/model/document_history.h"
#include "core/model/station_collection.h"

namespace {

constexpr int edits = 1000;

void editAll(gw::AlignmentDocument& doc, gw::DocumentHistory& history)
{
    for (int edit = 0; edit < edits; ++edit) {
        const int row = (edit * 37) % doc.piCount();
        gw::PiRecord pi = doc.piAt(row);
        pi.elevation += 0.5;
        pi.curveLength += 1.0;
        doc.replacePi(row, pi);
        history.closeStep();
    }
}

std::size_t heapInUse()
{
    return mallinfo2().uordblks;
}

void thousandEdits(benchmark::State& state)
{
    std::size_t counted = 0;
    std::size_t measured = 0;
    for (auto _ : state) {
        state.PauseTiming();
        gw::AlignmentDocument doc = gw::bench::rollingRoad(gw::maxListItems);
        auto history = std::make_unique<gw::DocumentHistory>(doc);
        const std::size_t before = heapInUse();
        state.ResumeTiming();
        editAll(doc, *history);
        state.PauseTiming();
        measured = heapInUse() - before;
        counted = history->bytes();
        history.reset();
        state.ResumeTiming();
    }
    state.counters["history_bytes"] = static_cast<double>(counted);
    state.counters["heap_bytes"] = static_cast<double>(measured);
    state.counters["bound_bytes"] = 1024.0 * 1024.0;
}
BENCHMARK(thousandEdits)->Unit(benchmark::kMillisecond);

void undoAndRedoAll(benchmark::State& state)
{
    gw::AlignmentDocument doc = gw::bench::rollingRoad(gw::maxListItems);
    gw::DocumentHistory history(doc);
    editAll(doc, history);
    for (auto _ : state) {
        while (history.undo()) {
        }
        while (history.redo()) {
        }
    }
    state.counters["steps"] = static_cast<double>(history.undoSteps());
}
BENCHMARK(undoAndRedoAll)->Unit(benchmark::kMillisecond);

} // namespace
