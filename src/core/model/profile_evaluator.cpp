#include "core/model/profile_evaluator.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gw {

ProfileEvaluator::ProfileEvaluator(const AlignmentDocument& doc)
{
    const int n = doc.piCount();
    pieces_.reserve(static_cast<std::size_t>(n));
    ptReach_.reserve(static_cast<std::size_t>(n));
    double reach = -std::numeric_limits<double>::infinity();
    for (int i = 0; i < n; ++i) {
        pieces_.push_back(profilePiece(doc, i));
        // A PT that is not a number is never beyond a station, so it never raises the reach.
        reach = std::max(reach, pieces_.back().ptStation);
        ptReach_.push_back(reach);
    }
    buildBuckets();
}

// As many buckets as pieces, of equal width from the first reach to the last: on a chain of
// PIs spread along the alignment a bucket holds a piece or two.
void ProfileEvaluator::buildBuckets()
{
    if (ptReach_.size() < 2) return;
    bucketStart_ = ptReach_.front();
    const double span = ptReach_.back() - bucketStart_;
    if (!std::isfinite(bucketStart_) || !std::isfinite(span) || !(span > 0)) return;
    const std::size_t count = ptReach_.size();
    bucketScale_ = static_cast<double>(count) / span;
    bucketFirst_.resize(count + 1);
    std::size_t i = 0;
    for (std::size_t b = 0; b <= count; ++b) {
        const double start = bucketStart_ + static_cast<double>(b) / bucketScale_;
        while (i < count && !(start < ptReach_[i]))
            ++i;
        bucketFirst_[b] = i;
    }
}

// Piece i decides x when the reach up to i lies beyond x and the reach before it does not.
bool ProfileEvaluator::pieceHolds(std::size_t i, double x) const
{
    const std::size_t n = ptReach_.size();
    const bool beyond = i == n || x < ptReach_[i];
    const bool notBefore = i == 0 || !(x < ptReach_[i - 1]);
    return beyond && notBefore;
}

// std::upper_bound on [first, last) without branches on the comparisons, which a station
// anywhere along the alignment would mispredict half the time: the first index whose reach
// lies beyond x, or last. A station that is not a number is beyond no reach, as in the
// linear search.
std::size_t ProfileEvaluator::firstReachBeyond(std::size_t first, std::size_t last, double x) const
{
    if (first == last) return first;
    const double* base = ptReach_.data() + first;
    std::size_t length = last - first;
    while (length > 1) {
        const std::size_t half = length / 2;
        base = x < base[half] ? base : base + half;
        length -= half;
    }
    return static_cast<std::size_t>(base - ptReach_.data()) + (x < *base ? 0 : 1);
}

// The bucket of x bounds the search. Its bounds were computed in floating point, so the
// answer is checked; a station outside every bucket, or one the rounding put in the bucket
// beside its own, is searched for among all the pieces.
std::size_t ProfileEvaluator::search(double x) const
{
    const std::size_t n = ptReach_.size();
    const double t = (x - bucketStart_) * bucketScale_;
    if (!bucketFirst_.empty() && t >= 0 && t < static_cast<double>(n)) {
        const auto b = static_cast<std::size_t>(t);
        const std::size_t i = firstReachBeyond(bucketFirst_[b], bucketFirst_[b + 1], x);
        if (pieceHolds(i, x)) return i;
    }
    return firstReachBeyond(0, n, x);
}

std::size_t ProfileEvaluator::pieceAt(double x) const
{
    const std::size_t n = ptReach_.size();
    if (pieceHolds(recent_, x)) return recent_;
    if (recent_ < n && pieceHolds(recent_ + 1, x)) return ++recent_;
    recent_ = search(x);
    return recent_;
}

double ProfileEvaluator::elevationAt(double x) const
{
    if (pieces_.empty()) return 0.0;
    const std::size_t i = pieceAt(x);
    if (i == pieces_.size()) return elevationBeyond(pieces_.back(), x);
    return elevationOnPiece(pieces_[i], x);
}

double ProfileEvaluator::gradeAt(double x) const
{
    if (pieces_.empty()) return 0.0;
    const std::size_t i = pieceAt(x);
    if (i == pieces_.size()) return gradeBeyond(pieces_.back());
    return gradeOnPiece(pieces_[i], x);
}

} // namespace gw
