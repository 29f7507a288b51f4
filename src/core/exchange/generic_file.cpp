#include "core/exchange/generic_file.h"

#include <optional>

#include "core/exchange/exchange_messages.h"
#include "core/exchange/file_number.h"
#include "core/exchange/line_reader.h"
#include "core/exchange/text_exchange.h"
#include "core/exchange/text_file_writer.h"
#include "core/model/alignment_document.h"
#include "core/model/document_messages.h"
#include "core/support/interaction.h"
#include "core/support/text_util.h"

namespace gw {

namespace {

const char* const headerComments[] = {
    "* The alignment is listed below in the following format.",
    "* g1(%)",
    "* PIstation#1 PIelevation#1 CurveLength#1",
    "*  ...",
    "* PIstation#n PIelevation#n CurveLength#n",
    "* g2(%)",
    "*",
};

std::string gradeLine(double grade)
{
    return realToText(grade, 9, 6);
}

std::string piLine(const PiRecord& pi)
{
    return realToText(pi.station, 13, 4) + "   " + realToText(pi.elevation, 13, 4) + "   " +
           realToText(pi.curveLength, 12, 4);
}

// Reads the begin grade, the PIs and the end grade, as readGenericFile says, and reports a
// full list and a format error.
void readLines(LineReader& in, AlignmentDocument& doc, UserInteraction& ui)
{
    const CharSet blank = charSetOf(" ");
    bool haveBeginGrade = false;
    bool stop = false;
    bool formatError = false;
    bool listFull = false;
    long lineNumber = 0;
    std::string line;
    while (!stop && in.readLine(line)) {
        ++lineNumber;
        if (!line.empty() && line[0] == '*') continue;
        if (!haveBeginGrade) {
            const std::optional<double> grade = fileTextToReal(line);
            doc.setEndGradesForImport({grade.value_or(0.0), doc.endGrades().endGrade});
            haveBeginGrade = true;
            if (!grade) stop = formatError = true;
            continue;
        }
        const std::optional<double> station = fileTextToReal(extractWord(1, line, blank));
        const std::optional<double> elevation = fileTextToReal(extractWord(2, line, blank));
        const std::optional<double> length = fileTextToReal(extractWord(3, line, blank));
        if (!station || !elevation || !length) {
            stop = true;
            if (station) doc.setEndGradesForImport({doc.endGrades().beginGrade, *station});
            if (!in.atEnd()) formatError = true;
            continue;
        }
        PiRecord pi{*station, *elevation, *length, designSpeedNotApplicable};
        if (doc.addPi(pi) < 0) stop = listFull = true;
    }

    if (listFull) reportListFull(ui);
    if (formatError) {
        ui.errorBeep();
        ui.messageBox(std::string(exchangeText::formatErrorOnLine) + std::to_string(lineNumber) +
                          ".",
                      MessageKind::error, button::ok);
    }
}

} // namespace

void writeGenericFile(const std::string& path, const AlignmentDocument& doc, UserInteraction& ui)
{
    if (doc.piCount() == 0) return;
    if (refuseOverlappingCurves(doc, ui) || refuseValuesThatAreNotNumbers(doc, ui)) return;

    writeTextExport(path, "Writing Generic File", ui, [&doc](TextFileWriter& out) {
        writeProjectHeader(out, "* This is a Generic export ascii file written from PELA",
                           doc.projectInfo());
        for (const char* line : headerComments)
            out.writeLine(line);
        out.writeLine(gradeLine(doc.endGrades().beginGrade));
        for (int i = 0; i < doc.piCount(); ++i) {
            out.writeLine(piLine(doc.piAt(i)));
            if (!out.good()) return false;
        }
        out.writeLine(gradeLine(doc.endGrades().endGrade));
        return true;
    });
}

void readGenericFile(const std::string& path, AlignmentDocument& doc, UserInteraction& ui)
{
    readTextImport(path, "Reading Generic File", ui,
                   [&](LineReader& in) { readLines(in, doc, ui); });
}

} // namespace gw
