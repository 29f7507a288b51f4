#pragma once
// Small documents shared by the model tests.

#include <initializer_list>

#include "core/model/alignment_document.h"

namespace gw::test {

struct Pi {
    double station, elevation, length;
    std::int16_t speed = designSpeedNotApplicable;
};

// A clean document with these PIs and end grades.
inline AlignmentDocument documentOf(std::initializer_list<Pi> pis, double beginGrade = 0.0,
                                    double endGrade = 0.0)
{
    AlignmentDocument doc;
    for (const Pi& pi : pis)
        doc.addPi({pi.station, pi.elevation, pi.length, pi.speed});
    doc.setEndGrades({beginGrade, endGrade});
    doc.markStored();
    return doc;
}

} // namespace gw::test
