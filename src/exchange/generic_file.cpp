/*
 * Writes an alignment as plain text and reads it back: comment lines that start with an asterisk,
 * the entering grade, one line of three numbers for each PI, then the leaving grade. The file
 * holds no count of PIs, so the reader takes the first line that does not yield three numbers as
 * the end of the list. Both directions open a status window once the file is open and close it on
 * each way out after that.
 */
#include "exchange/generic_file.h"

#include <optional>

#include "exchange/exchange_messages.h"
#include "exchange/file_number.h"
#include "exchange/line_reader.h"
#include "exchange/single_line.h"
#include "exchange/text_file_writer.h"
#include "model/alignment_document.h"
#include "support/interaction.h"
#include "support/text_util.h"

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
    // Nine characters hold a sign, one digit, the point and six decimals: -2.5 becomes
    // "-2.500000", and 2.5 gets one leading blank.
    return realToText(grade, 9, 6);
}

std::string piLine(const PiRecord& pi)
{
    // The line has 13 + 3 + 13 + 3 + 12 = 44 characters when the numbers fit; a longer number
    // widens it, which the reader tolerates because it splits at blanks and not at fixed columns.
    return realToText(pi.station, 13, 4) + "   " + realToText(pi.elevation, 13, 4) + "   " +
           realToText(pi.curveLength, 12, 4);
}

}  // namespace

void writeGenericFile(const std::string& path, const AlignmentDocument& doc, UserInteraction& ui)
{
    if (doc.piCount() == 0) return;
    if (refuseOverlappingCurves(doc, ui)) return;

    TextFileWriter out;
    if (!out.create(path)) {
        reportFileError(ui, exchangeText::couldNotOpen, out.status());
        return;
    }
    ui.showStatusWindow(true);
    ui.setStatusText("Writing Generic File");

    const ProjectInfo& info = doc.projectInfo();
    out.writeLine("* This is a Generic export ascii file written from PELA");
    out.writeLine("*");
    out.writeLine("* Project: " + singleLine(info.projectName));
    out.writeLine("* Task   : " + singleLine(info.taskDescription));
    out.writeLine("* Designer: " + singleLine(info.designer));
    out.writeLine("*");
    for (const char* line : headerComments) out.writeLine(line);
    out.writeLine(gradeLine(doc.endGrades().beginGrade));

    for (int i = 0; i < doc.piCount(); ++i) {
        out.writeLine(piLine(doc.piAt(i)));
        // Asked after each PI, so a failed write ends the export at once instead of running
        // through the rest of the list.
        if (!out.good()) {
            reportFileError(ui, exchangeText::errorWriting, out.status());
            ui.closeStatusWindow();
            return;
        }
    }
    out.writeLine(gradeLine(doc.endGrades().endGrade));
    const bool closed = out.close();
    ui.closeStatusWindow();
    if (!closed)
        reportFileError(ui, exchangeText::fileError, out.status());
    else
        reportFileDone(ui, exchangeText::fileWritten, path);
}

void readGenericFile(const std::string& path, AlignmentDocument& doc, UserInteraction& ui)
{
    LineReader in;
    if (!in.open(path)) {
        reportFileError(ui, exchangeText::couldNotOpen, in.status());
        return;
    }
    ui.showStatusWindow(true);
    ui.setStatusText("Reading Generic File");

    const CharSet blank = charSetOf(" ");
    bool haveBeginGrade = false;
    bool stop = false;
    bool formatError = false;
    bool listFull = false;
    long lineNumber = 0;
    std::string line;
    while (!stop && in.readLine(line)) {
        ++lineNumber;
        // Comment lines are skipped only after they are counted, so the number in a format error
        // is the line's place in the whole file.
        if (!line.empty() && line[0] == '*') continue;
        if (!haveBeginGrade) {
            const std::optional<double> grade = fileTextToReal(line);
            doc.endGradesForImport().beginGrade = grade.value_or(0.0);
            haveBeginGrade = true;
            // The lines that follow only make sense after a begin grade, so an unreadable one ends
            // the reading, with 0 stored in its place.
            if (!grade) stop = formatError = true;
            continue;
        }
        const std::optional<double> station = fileTextToReal(extractWord(1, line, blank));
        const std::optional<double> elevation = fileTextToReal(extractWord(2, line, blank));
        const std::optional<double> length = fileTextToReal(extractWord(3, line, blank));
        if (!station || !elevation || !length) {
            stop = true;
            // A line with a first number but not all three is taken as the leaving grade. It has
            // to be the last line: when more follows, this line is reported as the format error.
            if (station) doc.endGradesForImport().endGrade = *station;
            if (!in.atEnd()) formatError = true;
            continue;
        }
        PiRecord pi{*station, *elevation, *length, designSpeedNotApplicable};
        // A negative result from addPi is taken as a full list and ends the reading.
        if (doc.addPi(pi) < 0) stop = listFull = true;
    }

    if (listFull) reportListFull(ui);
    if (formatError) {
        ui.errorBeep();
        ui.messageBox(std::string(exchangeText::formatErrorOnLine) +
                          std::to_string(lineNumber) + ".",
                      MessageKind::error, button::ok);
    }
    if (in.failed()) {
        reportFileError(ui, exchangeText::errorReading, in.status());
        ui.closeStatusWindow();
        return;
    }
    const bool closed = in.close();
    ui.closeStatusWindow();
    if (!closed)
        reportFileError(ui, exchangeText::fileError, in.status());
    else
        reportFileDone(ui, exchangeText::fileImported, path);
}

}  // namespace gw
