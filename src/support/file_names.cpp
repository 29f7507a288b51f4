/*
 * Works on names without touching the disk: fileExists reports false for every name, and the
 * functions returning a string copy their first argument unchanged.
 */
#include "support/file_names.h"

namespace gw {

bool isPathDelimiter(char) { return false; }
std::optional<std::size_t> extensionDot(std::string_view) { return std::nullopt; }
bool hasExtension(std::string_view) { return false; }
std::string forceExtension(std::string_view name, std::string_view) { return std::string(name); }
std::string justFileName(std::string_view path) { return std::string(path); }
std::string addBackslash(std::string_view dir) { return std::string(dir); }
bool fileExists(std::string_view) { return false; }

}  // namespace gw
