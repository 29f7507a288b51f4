#include "model/profile_evaluator.h"

#include <algorithm>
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
}

// Piece i decides x when the reach up to i lies beyond x and the reach before it does not.
bool ProfileEvaluator::pieceHolds(std::size_t i, double x) const
{
    const std::size_t n = ptReach_.size();
    const bool beyond = i == n || x < ptReach_[i];
    const bool notBefore = i == 0 || !(x < ptReach_[i - 1]);
    return beyond && notBefore;
}

std::size_t ProfileEvaluator::pieceAt(double x) const
{
    const std::size_t n = ptReach_.size();
    if (pieceHolds(recent_, x)) return recent_;
    if (recent_ < n && pieceHolds(recent_ + 1, x)) return ++recent_;
    recent_ = static_cast<std::size_t>(std::upper_bound(ptReach_.begin(), ptReach_.end(), x) -
                                       ptReach_.begin());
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

}  // namespace gw
