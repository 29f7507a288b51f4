#pragma once
// The project file in the batch command: opened by the Open command's own code, so that a
// missing, foreign or damaged file is said in the program's words, and written as Save As
// writes it.

#include <string>

#include "batch/batch_interaction.h"
#include "batch/output_file.h"
#include "model/alignment_document.h"

namespace gw::batch {

// Loads the project file into doc. False, after the error box, when it could not be loaded.
bool openProject(const std::string& path, AlignmentDocument& doc, BatchInteraction& ui);

// Writes doc as a project file at path; a failure is said in an error box.
void writeProjectFile(const std::string& path, AlignmentDocument& doc, UserInteraction& ui);

// The messages of a project file that cannot be created or given its name.
extern const OutputMessages projectOutputMessages;

// A new project as the imports start it: the general defaults' built-in values.
void startNewProject(AlignmentDocument& doc);

}  // namespace gw::batch
