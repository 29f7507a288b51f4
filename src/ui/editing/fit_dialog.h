#pragma once
// The Fit dialog: the method, and either the point the curve must pass through (station and
// elevation) or the grades that meet at the PI (g1 and g2). Both pairs of lines share one
// place; only the pair of the chosen method is shown, and it switches as soon as the method
// changes. Its data record is the FitRequest (dialog_records.h); the hidden pair keeps its
// values.

#include "core/model/alignment_document.h"
#include "core/model/curve_fitting_command.h"
#include "core/support/interaction.h"
#include "tv/dialog.h"
#include "tv/radio_buttons.h"

namespace gw {

class RealInputLine;

// Sent by the method buttons to their dialog whenever their value changed.
inline constexpr tv::Command cmFitMethodChanged = 200;

// Radio buttons that tell their owner about every change of their value, whether it came
// from the mouse or the keyboard.
class FitMethodButtons : public tv::RadioButtons {
public:
    explicit FitMethodButtons(const tv::Rect& bounds);

    void handleEvent(tv::Event& event) override;
    void setData(tv::DataIn rec) override;
    // Sets the method without announcing it (the owner shows its lines itself).
    void choose(std::uint16_t method);

private:
    // The value last announced (or set from the record).
    std::uint16_t announced_ = 0;
};

class FitDialog : public tv::Dialog {
public:
    FitDialog();

    FitMethodButtons* methodButtons() const { return method_; }
    RealInputLine* stationLine() const { return station_; }
    RealInputLine* elevationLine() const { return elevation_; }
    RealInputLine* g1Line() const { return g1_; }
    RealInputLine* g2Line() const { return g2_; }

    // Shows the pair of lines and labels of a method and hides the other pair.
    void showMethod(std::uint16_t method);

    void handleEvent(tv::Event& event) override;
    void setData(tv::DataIn rec) override;
    // Every line is validated when the dialog is accepted, the hidden pair too. A hidden line
    // that would refuse its text is shown first, with its method, so that the designer sees
    // the field the message is about.
    bool valid(tv::Command command) override;

private:
    FitMethodButtons* method_;
    RealInputLine* station_;
    RealInputLine* elevation_;
    RealInputLine* g1_;
    RealInputLine* g2_;
    tv::View* stationLabel_;
    tv::View* elevationLabel_;
    tv::View* g1Label_;
    tv::View* g2Label_;
};

// The Fit button: runs the dialog on the run's FitRequest; after OK the request keeps the
// dialog's values and its method runs on PI i (fitSelectedCurve). True when the document
// changed.
bool runFitCommand(AlignmentDocument& doc, int i, FitRequest& request, UserInteraction& ui);

} // namespace gw
