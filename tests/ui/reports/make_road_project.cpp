// Writes the project of the report screens' tmux test, the road of their unit tests (three
// PIs with a listed range), saved as a project file at the path given.

#include <cstdio>

#include "core/files/project_file.h"
#include "ui/reports/road_fixture.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_road_project FILE.PGD\n");
        return 2;
    }
    gw::AlignmentDocument doc = gw::test::threeCurveRoad();
    return gw::storeProjectFile(argv[1], doc).ok() ? 0 : 1;
}
