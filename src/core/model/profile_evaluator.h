#pragma once
// The profile elevation and grade at many stations of one unchanging document.
//
// elevationAt and gradeAt of the geometry search the PIs from the first on every call, so a
// listing of a million stations on a thousand PIs costs a billion steps. The evaluator takes
// the pieces of the profile from the geometry once and finds the deciding one by bisection
// over the largest PT station so far: the first entry beyond x is the first PI whose own PT
// lies beyond x, the piece the linear search chooses. A table of equal stretches of station
// narrows the bisection to a piece or two on most alignments. It then evaluates that piece
// with the geometry's own formulas, so every result is the geometry's bit for bit.
//
// Stations asked in increasing order (a listing, a stepped drawing) mostly fall on the piece
// of the call before or the one after it; those are tried first, so such a walk costs the
// same per station whatever the number of PIs. An evaluator is for one thread at a time.

#include <cstddef>
#include <vector>

#include "core/model/alignment_document.h"
#include "core/model/profile_piece.h"

namespace gw {

class ProfileEvaluator {
public:
    // Takes the profile of the document as it is now: a later change of the document is not
    // seen. Without PIs every result is 0.0, as from the geometry.
    explicit ProfileEvaluator(const AlignmentDocument& doc);

    double elevationAt(double x) const;
    double gradeAt(double x) const;

    // The index of the first PI whose PT lies beyond x, or the PI count when x is at or
    // past every PT.
    std::size_t pieceAt(double x) const;

private:
    void buildBuckets();
    bool pieceHolds(std::size_t i, double x) const;
    std::size_t firstReachBeyond(std::size_t first, std::size_t last, double x) const;
    std::size_t search(double x) const;

    std::vector<ProfilePiece> pieces_;
    // The largest PT station of the PIs up to each index: never decreasing.
    std::vector<double> ptReach_;
    // Equal stretches of station from the first reach to the last; bucketFirst_[b] is the
    // first index whose reach lies beyond the start of bucket b. Empty when the reaches do not
    // span a finite stretch.
    std::vector<std::size_t> bucketFirst_;
    double bucketStart_ = 0.0;
    double bucketScale_ = 0.0; // buckets per unit of station
    mutable std::size_t recent_ = 0;
};

} // namespace gw
