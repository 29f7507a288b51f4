// A build tool: writes the defaults file with the built-in values, the pelta.def that is
// installed with the program and put beside it in the build tree.

#include <cstdio>
#include <string>

#include "core/files/defaults_file.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    const auto status = gw::storeDefaultsFile(argv[1], gw::GeneralDefaults{}, gw::DxfDefaults{});
    if (status.ok()) return 0;
    std::fprintf(stderr, "%s: could not write %s\n", argv[0], argv[1]);
    return 1;
}
