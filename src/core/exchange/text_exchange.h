#pragma once
// The flow that every text export and import shares: the file opened (or the message that it
// could not be), the status window while the body runs, and the message that ends it.

#include <functional>
#include <string>
#include <string_view>

namespace gw {

class LineReader;
class TextFileWriter;
class UserInteraction;
struct ProjectInfo;

// Creates `path` and runs `body` with `statusText` in the status window. `body` returns false
// as soon as it finds the writer failed ("Error writing file."); a failed close is "File
// Error."; else "File written to" and the path.
void writeTextExport(const std::string& path, std::string_view statusText, UserInteraction& ui,
                     const std::function<bool(TextFileWriter&)>& body);

// Opens `path` and runs `body` with `statusText` in the status window; `body` reads the lines
// and reports what it found in them. A failed read is "Error reading file.", a failed close
// "File Error."; else "File imported from" and the path.
void readTextImport(const std::string& path, std::string_view statusText, UserInteraction& ui,
                    const std::function<void(LineReader&)>& body);

// The comment lines that open an exported text file: `title`, then the project, task and
// designer, each set apart by a line of one `*`.
void writeProjectHeader(TextFileWriter& out, std::string_view title, const ProjectInfo& info);

} // namespace gw
