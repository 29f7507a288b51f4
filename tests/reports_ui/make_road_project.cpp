// Writes the project of the report screens' tmux test: a road of three PIs with a listed
// range, saved as a project file at the path given.

#include <cstdio>

#include "model/alignment_document.h"
#include "shell/project_file.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_road_project FILE.PGD\n");
        return 2;
    }
    gw::ProjectInfo info;
    info.companyName = "Valley Engineering";
    info.projectName = "County Road 12";
    info.projectNumber = "CR-12";
    gw::AlignmentDocument doc;
    doc.initNew(info);
    doc.setEndGrades({2.0, -1.0});
    doc.addPi({1000.0, 100.0, 200.0, 6});
    doc.addPi({1500.0, 110.0, 300.0, 6});
    doc.addPi({2100.0, 95.0, 250.0, 6});
    gw::ReportSetup setup;
    setup.title = "Final profile";
    setup.startStation = 900.0;
    setup.endStation = 2300.0;
    setup.stationIncrement = 50.0;
    setup.options = gw::reportOptionsOfNewDocument;
    doc.setReportSetup(setup);
    return storeProjectFile(argv[1], doc).ok() ? 0 : 1;
}
