#pragma once
// The run's part of the editing screens for a test: a history on the document and the
// selected PI, beside the test's own document, interaction and Fit request.

#include "ui/editing/editing_context.h"

namespace gw::test {

struct EditingRun {
    EditingRun(AlignmentDocument& doc, UserInteraction& ui, FitRequest& fit)
        : history(doc), context{doc, history, selectedPi, fit, ui}
    {
    }
    DocumentHistory history;
    int selectedPi = 0;
    EditingContext context;
};

} // namespace gw::test
