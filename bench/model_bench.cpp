// The profile at one station: the geometry's linear search against the ProfileEvaluator, per
// call, on 10, 1000 and 16380 PIs. Stations are spread over the whole alignment in a fixed
// random order (each call a bisection); the walk asks them in increasing order, as a report
// listing or a stepped drawing does.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "bench_documents.h"
#include "core/model/geometry.h"
#include "core/model/profile_evaluator.h"

namespace {

using gw::AlignmentDocument;

constexpr int stationCount = 4096;

std::vector<double> stationsOver(const AlignmentDocument& doc, bool increasing)
{
    const double last = gw::ptStation(doc, doc.piCount() - 1);
    std::mt19937 random(7);
    std::uniform_real_distribution<double> along(0.0, last + 100);
    std::vector<double> stations(stationCount);
    for (double& s : stations)
        s = along(random);
    if (increasing) std::sort(stations.begin(), stations.end());
    return stations;
}

template <typename Evaluate>
void perCall(benchmark::State& state, bool increasing, Evaluate evaluate)
{
    const AlignmentDocument doc = gw::bench::rollingRoad(static_cast<int>(state.range(0)));
    const gw::ProfileEvaluator profile(doc);
    const std::vector<double> stations = stationsOver(doc, increasing);
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(evaluate(doc, profile, stations[k]));
        k = (k + 1) % stations.size();
    }
    state.SetItemsProcessed(state.iterations());
}

void linearElevationAt(benchmark::State& state)
{
    perCall(state, false, [](const AlignmentDocument& doc, const gw::ProfileEvaluator&, double x) {
        return gw::elevationAt(doc, x);
    });
}

void linearGradeAt(benchmark::State& state)
{
    perCall(state, false, [](const AlignmentDocument& doc, const gw::ProfileEvaluator&, double x) {
        return gw::gradeAt(doc, x);
    });
}

void evaluatorElevationAt(benchmark::State& state)
{
    perCall(state, false,
            [](const AlignmentDocument&, const gw::ProfileEvaluator& profile, double x) {
                return profile.elevationAt(x);
            });
}

void evaluatorGradeAt(benchmark::State& state)
{
    perCall(state, false,
            [](const AlignmentDocument&, const gw::ProfileEvaluator& profile, double x) {
                return profile.gradeAt(x);
            });
}

void evaluatorElevationAtWalk(benchmark::State& state)
{
    perCall(state, true,
            [](const AlignmentDocument&, const gw::ProfileEvaluator& profile, double x) {
                return profile.elevationAt(x);
            });
}

// Building the table, once per report or export.
void evaluatorBuild(benchmark::State& state)
{
    const AlignmentDocument doc = gw::bench::rollingRoad(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(gw::ProfileEvaluator(doc));
}

void piCounts(benchmark::internal::Benchmark* b)
{
    b->Arg(10)->Arg(1000)->Arg(16380);
}

BENCHMARK(linearElevationAt)->Apply(piCounts);
BENCHMARK(evaluatorElevationAt)->Apply(piCounts);
BENCHMARK(linearGradeAt)->Apply(piCounts);
BENCHMARK(evaluatorGradeAt)->Apply(piCounts);
BENCHMARK(evaluatorElevationAtWalk)->Apply(piCounts);
BENCHMARK(evaluatorBuild)->Apply(piCounts)->Unit(benchmark::kMicrosecond);

} // namespace
