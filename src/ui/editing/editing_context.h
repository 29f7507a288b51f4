#pragma once
// What the editing screens work on: the document and its undo history, the PI the designer
// works on (the Edit Alignment window and the Curve Table show the same one selected), the
// run's Fit request and the user interaction. The run (core/session) owns all of them.

#include "core/model/alignment_document.h"
#include "core/model/curve_fitting_command.h"
#include "core/model/document_history.h"
#include "core/support/interaction.h"
#include "tv/keys.h"
#include "ui/base/commands.h"

namespace gw {

struct EditingContext {
    AlignmentDocument& doc;
    DocumentHistory& history;
    int& selectedPi; // 0-based; each screen keeps it within the list it shows
    FitRequest& fitRequest;
    UserInteraction& ui;
};

// The row to show selected in a list of `count` rows.
inline int selectedRow(const EditingContext& context, int count)
{
    if (context.selectedPi >= count) context.selectedPi = count - 1;
    if (context.selectedPi < 0) context.selectedPi = 0;
    return context.selectedPi;
}

// Undo and Redo as keys: Alt-Backspace and Ctrl-Z, Ctrl-Y; 0 for any other key. The menu bar
// gives the first of each; the program and the modal Edit Alignment window the others.
inline tv::Command undoRedoCommandOfKey(tv::KeyCode key)
{
    if (key == tv::kbAltBack || key == tv::ctrlCode('Z')) return cmUndo;
    if (key == tv::ctrlCode('Y')) return cmRedo;
    return 0;
}

// Runs Undo or Redo on the history; true when the document changed. The PI it touched
// becomes the selected one.
inline bool undoOrRedo(EditingContext& context, tv::Command command)
{
    const bool done = command == cmUndo ? context.history.undo() : context.history.redo();
    if (done && context.history.lastPiRow() >= 0) context.selectedPi = context.history.lastPiRow();
    return done;
}

} // namespace gw
