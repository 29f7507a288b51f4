// The profile evaluator must give exactly what the geometry's linear search gives, bit for
// bit, at every kind of station: before the first PC, on curves and tangents, exactly at and
// next to PCs, PIs and PTs, where curves overlap, hide a neighbour's PT or share a station,
// and beyond the last PT; in whatever order the stations are asked.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "core/model/geometry.h"
#include "core/model/profile_evaluator.h"

namespace gw {
namespace {

AlignmentDocument alignment(std::vector<PiRecord> pis, EndGrades grades)
{
    AlignmentDocument doc;
    doc.setEndGrades(grades);
    for (const PiRecord& pi : pis)
        doc.addPi(pi);
    return doc;
}

// A random profile with the awkward cases mixed in: PIs at one station or closer than the
// minimum spacing, curves of length 0, too short for a parabola and just long enough, curves
// that touch their neighbours, and curves long enough to overlap several others.
AlignmentDocument randomAlignment(std::mt19937& random, int maxPis = 40)
{
    std::uniform_int_distribution<int> count(1, maxPis);
    std::uniform_int_distribution<int> kind(0, 9);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const int n = count(random);
    std::vector<PiRecord> pis;
    double station = -500 + 1000 * unit(random);
    for (int i = 0; i < n; ++i) {
        switch (kind(random)) {
        case 0:
            break; // the same station as the PI before
        case 1:
            station += 0.00005;
            break; // closer than the minimum spacing
        default:
            station += 300 * unit(random);
        }
        double length = 0;
        switch (kind(random)) {
        case 0:
            length = 0;
            break;
        case 1:
            length = 0.005;
            break;
        case 2:
            length = minimumParabolaLength;
            break;
        case 3:
            length = 600 * unit(random);
            break; // overlaps its neighbours
        case 4:    // its PC on the PT before
            if (!pis.empty()) {
                const PiRecord& before = pis.back();
                length = std::max(0.0, 2 * (station - (before.station + before.curveLength / 2)));
            }
            break;
        default:
            length = 150 * unit(random);
        }
        pis.push_back({station, 100 * unit(random) - 50, length, 0});
    }
    return alignment(pis, {16 * unit(random) - 8, 16 * unit(random) - 8});
}

// The stations worth asking: each PC, PI and PT with the reals next to it and a little away,
// the middles between consecutive ones, and stations far outside the profile.
std::vector<double> stationsOf(const AlignmentDocument& doc)
{
    std::vector<double> marks;
    for (int i = 0; i < doc.piCount(); ++i)
        for (double s : {pcStation(doc, i), piStation(doc, i), ptStation(doc, i)})
            marks.push_back(s);
    std::sort(marks.begin(), marks.end());
    std::vector<double> stations;
    constexpr double inf = std::numeric_limits<double>::infinity();
    for (std::size_t k = 0; k < marks.size(); ++k) {
        const double s = marks[k];
        for (double t : {s, std::nextafter(s, -inf), std::nextafter(s, inf), s - 0.001, s + 0.3})
            stations.push_back(t);
        if (k + 1 < marks.size()) stations.push_back((s + marks[k + 1]) / 2);
    }
    for (double far : {-1e6, -1e4, 1e4, 1e6})
        stations.push_back(far);
    return stations;
}

std::uint64_t bits(double value)
{
    return std::bit_cast<std::uint64_t>(value);
}

// Compares the evaluator with the geometry at these stations in the order given.
void expectSameProfile(const AlignmentDocument& doc, const std::vector<double>& stations)
{
    const ProfileEvaluator profile(doc);
    for (double s : stations) {
        ASSERT_EQ(bits(profile.elevationAt(s)), bits(elevationAt(doc, s))) << "elevation at " << s;
        ASSERT_EQ(bits(profile.gradeAt(s)), bits(gradeAt(doc, s))) << "grade at " << s;
    }
}

TEST(ProfileEvaluator, AgreesWithTheLinearSearchOnRandomAlignments)
{
    std::mt19937 random(20240611);
    for (int round = 0; round < 400; ++round) {
        const AlignmentDocument doc = randomAlignment(random);
        SCOPED_TRACE(testing::Message() << "round " << round << ", " << doc.piCount() << " PIs");
        std::vector<double> stations = stationsOf(doc);
        std::sort(stations.begin(), stations.end());
        expectSameProfile(doc, stations); // a listing: increasing stations
        std::reverse(stations.begin(), stations.end());
        expectSameProfile(doc, stations);
        std::shuffle(stations.begin(), stations.end(), random);
        expectSameProfile(doc, stations);
    }
}

// Long alignments spread the pieces over many buckets of the evaluator's table, with wide
// curves reaching across several of them; stations anywhere, asked at random.
TEST(ProfileEvaluator, AgreesWithTheLinearSearchOnLongRandomAlignments)
{
    std::mt19937 random(1637);
    for (int round = 0; round < 12; ++round) {
        const AlignmentDocument doc = randomAlignment(random, 2000);
        SCOPED_TRACE(testing::Message() << "round " << round << ", " << doc.piCount() << " PIs");
        std::vector<double> stations = stationsOf(doc);
        const double first = pcStation(doc, 0) - 50;
        const double last = ptStation(doc, doc.piCount() - 1) + 50;
        std::uniform_real_distribution<double> along(first, last);
        for (int k = 0; k < 2000; ++k)
            stations.push_back(along(random));
        std::shuffle(stations.begin(), stations.end(), random);
        expectSameProfile(doc, stations);
    }
}

TEST(ProfileEvaluator, AgreesWithTheLinearSearchOnChosenAlignments)
{
    struct Case {
        const char* name;
        AlignmentDocument doc;
    };
    const Case cases[] = {
        {"one PI", alignment({{100, 50, 40, 0}}, {2.0, -1.0})},
        {"a wide curve hides its neighbour's PT",
         alignment({{100, 0, 20, 0}, {120, 3, 200, 0}, {130, 1, 2, 0}}, {-3.0, 4.0})},
        {"equal stations and short curves",
         alignment({{500, 10, 0, 0}, {500, 12, 0.005, 0}, {600, 8, 0.02, 0}, {700, 9, 0, 0}},
                   {1.0, 1.0})},
        {"grade breaks only: every curve of length 0",
         alignment({{0, 0, 0, 0}, {100, 5, 0, 0}, {250, 1, 0, 0}}, {2.0, -2.0})},
        {"touching curves", alignment({{0, 0, 100, 0}, {100, 2, 100, 0}, {200, 0, 100, 0}}, {})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> stations = stationsOf(c.doc);
        std::sort(stations.begin(), stations.end());
        expectSameProfile(c.doc, stations);
    }
}

TEST(ProfileEvaluator, ChoosesThePieceOfTheLinearSearch)
{
    // PTs 110, 220 (a wide curve), 135: the third curve never decides, since the second's PT
    // lies beyond all of it; a station exactly at a PT belongs to the next piece.
    const AlignmentDocument doc =
        alignment({{100, 0, 20, 0}, {120, 3, 200, 0}, {130, 1, 10, 0}}, {-3.0, 4.0});
    const ProfileEvaluator profile(doc);
    const std::pair<double, std::size_t> expected[] = {{-1e9, 0},   {109.99, 0}, {110, 1}, {130, 1},
                                                       {219.99, 1}, {220, 3},    {1e9, 3}};
    for (auto [station, piece] : expected)
        EXPECT_EQ(profile.pieceAt(station), piece) << station;
}

TEST(ProfileEvaluator, WithoutPisGivesZeroAsTheGeometryDoes)
{
    const AlignmentDocument doc;
    const ProfileEvaluator profile(doc);
    EXPECT_EQ(profile.elevationAt(10), elevationAt(doc, 10));
    EXPECT_EQ(profile.gradeAt(10), gradeAt(doc, 10));
}

} // namespace
} // namespace gw
