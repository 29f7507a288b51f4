/*
 * Surrounds the reading or writing of a text file with its common steps: open, status window, the
 * caller's body, close, final message. The body supplies only the contents, so the formats share
 * the same handling of errors. When the file cannot be opened, the status window never appears and
 * the body does not run.
 */
#include "exchange/text_exchange.h"

#include "exchange/exchange_messages.h"
#include "exchange/line_reader.h"
#include "exchange/single_line.h"
#include "exchange/text_file_writer.h"
#include "model/alignment_document.h"
#include "support/interaction.h"

namespace gw {

void writeTextExport(const std::string& path, std::string_view statusText, UserInteraction& ui,
                     const std::function<bool(TextFileWriter&)>& body)
{
    TextFileWriter out;
    if (!out.create(path)) {
        reportFileError(ui, exchangeText::couldNotOpen, out.status());
        return;
    }
    ui.showStatusWindow(true);
    ui.setStatusText(statusText);
    // False from the body means that writing failed: the writer's status is reported and no
    // completion message follows.
    if (!body(out)) {
        reportFileError(ui, exchangeText::errorWriting, out.status());
        ui.closeStatusWindow();
        return;
    }
    const bool closed = out.close();
    ui.closeStatusWindow();
    if (!closed)
        reportFileError(ui, exchangeText::fileError, out.status());
    else
        reportFileDone(ui, exchangeText::fileWritten, path);
}

void readTextImport(const std::string& path, std::string_view statusText, UserInteraction& ui,
                    const std::function<void(LineReader&)>& body)
{
    LineReader in;
    if (!in.open(path)) {
        reportFileError(ui, exchangeText::couldNotOpen, in.status());
        return;
    }
    ui.showStatusWindow(true);
    ui.setStatusText(statusText);
    body(in);
    // The body returns nothing, so a read failure is learned from the reader itself once the body
    // has ended.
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

void writeProjectHeader(TextFileWriter& out, std::string_view title, const ProjectInfo& info)
{
    // The title is written as given; a caller that wants it marked as a comment must include the
    // asterisk.
    out.writeLine(title);
    out.writeLine("*");
    out.writeLine("* Project: " + singleLine(info.projectName));
    out.writeLine("* Task   : " + singleLine(info.taskDescription));
    out.writeLine("* Designer: " + singleLine(info.designer));
    out.writeLine("*");
}

} // namespace gw
