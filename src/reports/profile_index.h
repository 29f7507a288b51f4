#pragma once
// The profile elevation and grade at many stations of one unchanging document.
//
// elevationAt and gradeAt of the geometry search the PIs from the first on every call, so a
// listing of a million stations on a thousand PIs would cost a billion steps. This index
// takes the per-PI values from the geometry once and finds the deciding curve by bisection:
// the same piece (the first PI whose PT lies beyond the station) and the same formulas,
// hence the same results bit for bit (the report tests hold it to that).

#include <vector>

#include "model/alignment_document.h"

namespace gw {

class ProfileIndex {
public:
    // The document must have at least one PI and stay unchanged while the index is used.
    explicit ProfileIndex(const AlignmentDocument& doc);

    double elevationAt(double x) const;
    double gradeAt(double x) const;

private:
    struct Curve {
        double station, elevation, length;
        double gradeIn, gradeOut;
        double pcStation, pcElevation;
        double g1;  // gradeIn / 100
        double r;   // (gradeOut - gradeIn) / (200 length)
    };
    // The index of the first curve whose PT lies beyond x, or the count past the last PT.
    std::size_t pieceAt(double x) const;
    bool onEnteringGrade(const Curve& c, double x) const;

    std::vector<Curve> curves_;
    // The largest PT station of the curves up to each index: never decreasing, so the first
    // entry beyond x is the first curve whose own PT lies beyond x.
    std::vector<double> ptReach_;
};

}  // namespace gw
