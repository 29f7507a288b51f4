#include "core/session/program_info.h"

#include "core/support/file_names.h"
#include "text/cp437.h"

namespace gw {

std::string titleLine()
{
    return std::string(programName) + " version " + std::string(programVersion);
}

std::string fileStatusText(std::string_view fileName, bool modified)
{
    return (modified ? "* " : "  ") + hostPathToText(justFileName(fileName));
}

} // namespace gw
