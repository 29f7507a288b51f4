#pragma once
// The generic ASCII profile file (extension GEN): a commented text file that lists the grade
// at the begin, every PI (station, elevation, curve length) and the grade at the end. A file
// written here reads back into the same alignment, to the places of the format.

#include <string>

namespace gw {

class AlignmentDocument;
class UserInteraction;

// Writes the whole alignment (the export range does not apply) and reports the outcome. A
// document without PIs writes nothing and says nothing; overlapping curves are refused
// before the file is created.
void writeGenericFile(const std::string& path, const AlignmentDocument& doc, UserInteraction& ui);

// Adds the file's PIs to the document and assigns its end grades, then reports the outcome.
// The first line that is not a comment is the begin grade; PI lines follow until the first
// line that does not start with three numbers, which is the end grade when it starts with
// one. Anything after it, or a begin grade that does not read, is a format error; the PIs
// read before stay.
void readGenericFile(const std::string& path, AlignmentDocument& doc, UserInteraction& ui);

} // namespace gw
