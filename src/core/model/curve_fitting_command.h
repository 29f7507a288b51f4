#pragma once
// The Fit command of the Edit Alignment window, after its dialog has run: it solves for the
// selected PI, asks the designer to confirm, and only then changes the document.
//
// Find L to fit through point: the curve length of the PI whose parabola passes through a
// given station and elevation, optionally kept as a report point. Find PI with g1 and g2
// known: the station and elevation of the PI where the grade lines from its neighbours
// with those grades meet.

#include <cstdint>

#include "core/model/alignment_document.h"
#include "core/support/interaction.h"

namespace gw {

enum FitMethod : std::uint16_t {
    fitLengthThroughPoint = 0,
    fitPiFromGrades = 1,
};

// The Fit dialog's record. The run keeps one (Session::fitRequest) so that the dialog reopens
// with the values of its last accepted use; all zeros at start-up.
struct FitRequest {
    std::uint16_t method = fitLengthThroughPoint;
    double station = 0.0; // the point to pass through
    double elevation = 0.0;
    double g1 = 0.0; // percent, the grade arriving at the PI
    double g2 = 0.0; // percent, the grade leaving it
    friend bool operator==(const FitRequest&, const FitRequest&) = default;
};

// What the command changed, so that the window redraws what it shows.
struct FitOutcome {
    bool piChanged = false;
    bool reportPointAdded = false;
};

// Runs the request's method on PI i (0 <= i < piCount; otherwise nothing happens). Every
// refusal is a warning beep and a message box, after which the document is unchanged.
FitOutcome fitSelectedCurve(AlignmentDocument& doc, int i, const FitRequest& request,
                            UserInteraction& ui);

// The report point that keeps the fitted point: its station, no adjustment and the
// description "EL=" and the elevation, cut to the description's 12 characters.
ReportPoint fittedReportPoint(const FitRequest& request);

} // namespace gw
