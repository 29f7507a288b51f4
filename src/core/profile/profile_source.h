#pragma once
// Where the profile drawings read the profile. Every drawing asks here (one elevation per
// dot column), so that a faster evaluator of the same geometry can take over in one place.

#include "core/model/alignment_document.h"
#include "core/model/geometry.h"

namespace gw {

// The profile of one unchanging document with at least one PI.
class ProfileSource {
public:
    explicit ProfileSource(const AlignmentDocument& doc) : doc_(doc) {}

    double elevationAt(double station) const { return gw::elevationAt(doc_, station); }
    double gradeAt(double station) const { return gw::gradeAt(doc_, station); }

private:
    const AlignmentDocument& doc_;
};

} // namespace gw
