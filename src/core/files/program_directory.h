#pragma once
// Where the program's own files are looked for: the directory of the running executable
// (from /proc/self/exe, not argv[0], which may be a bare name or a link elsewhere).

#include <string>

namespace gw {

// The directory of the running program without a trailing '/'; empty when it cannot be
// found out.
std::string programDirectory();

} // namespace gw
