// A helper of the exchange tmux test, outside the program: writes the project of three PIs
// that the test exports, and lists the PIs and grades of a project file.
//
//   exchange_ui_project make FILE.pgd
//   exchange_ui_project list FILE.pgd

#include <cstdio>
#include <string>

#include "core/files/project_file.h"
#include "core/model/alignment_document.h"
#include "core/support/text_util.h"

namespace {

int make(const std::string& path)
{
    gw::ProjectInfo info;
    info.projectName = "Ridge Road";
    info.taskDescription = "Profile";
    info.designer = "J. Doe";
    gw::AlignmentDocument doc;
    doc.initNew(info);
    doc.setEndGrades({1.5, -0.75});
    doc.addPi({1000.0, 250.5, 400.0, 5});
    doc.addPi({1500.0, 262.0, 300.0, 6});
    doc.addPi({2100.0, 255.25, 200.0, 7});
    return gw::storeProjectFile(path, doc).ok() ? 0 : 1;
}

int list(const std::string& path)
{
    gw::AlignmentDocument doc;
    if (!gw::loadProjectFile(path, doc).ok()) return 1;
    std::printf("grades %s %s\n", gw::realToText(doc.endGrades().beginGrade, 0, 6).c_str(),
                gw::realToText(doc.endGrades().endGrade, 0, 6).c_str());
    for (int i = 0; i < doc.piCount(); ++i) {
        const gw::PiRecord& pi = doc.piAt(i);
        std::printf("pi %s %s %s %d\n", gw::realToText(pi.station, 0, 4).c_str(),
                    gw::realToText(pi.elevation, 0, 4).c_str(),
                    gw::realToText(pi.curveLength, 0, 4).c_str(), pi.designSpeed);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "make") return make(argv[2]);
    if (argc == 3 && std::string(argv[1]) == "list") return list(argv[2]);
    std::fprintf(stderr, "usage: exchange_ui_project make|list FILE.pgd\n");
    return 2;
}
