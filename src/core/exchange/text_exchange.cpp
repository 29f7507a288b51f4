#include "core/exchange/text_exchange.h"

#include "core/exchange/exchange_messages.h"
#include "core/exchange/line_reader.h"
#include "core/exchange/single_line.h"
#include "core/exchange/text_file_writer.h"
#include "core/model/alignment_document.h"
#include "core/support/interaction.h"
#include "core/support/user_messages.h"

namespace gw {

namespace {

// The texts that end a transfer: when the body found the file failed, and when all went well.
struct TransferTexts {
    std::string_view failed;
    std::string_view done;
};

// The flow of every text transfer on a file that `opened` tells was opened or not: the body
// runs in the status window and returns false when it found the file failed; then the file
// is closed and the outcome said.
template <class File, class Body>
void transfer(File& file, bool opened, const std::string& path, std::string_view statusText,
              TransferTexts texts, UserInteraction& ui, Body body)
{
    if (!opened) {
        reportFileError(ui, fileText::couldNotOpen, file.status());
        return;
    }
    ui.showStatusWindow(true);
    ui.setStatusText(statusText);
    if (!body()) {
        reportFileError(ui, texts.failed, file.status());
        ui.closeStatusWindow();
        return;
    }
    const bool closed = file.close();
    ui.closeStatusWindow();
    if (!closed)
        reportFileError(ui, fileText::fileError, file.status());
    else
        reportFileDone(ui, texts.done, path);
}

} // namespace

void writeTextExport(const std::string& path, std::string_view statusText, UserInteraction& ui,
                     const std::function<bool(TextFileWriter&)>& body)
{
    TextFileWriter out;
    const bool created = out.create(path);
    transfer(out, created, path, statusText, {exchangeText::errorWriting, fileText::fileWritten},
             ui, [&] { return body(out); });
}

void readTextImport(const std::string& path, std::string_view statusText, UserInteraction& ui,
                    const std::function<void(LineReader&)>& body)
{
    LineReader in;
    const bool opened = in.open(path);
    transfer(in, opened, path, statusText, {exchangeText::errorReading, exchangeText::fileImported},
             ui, [&] {
                 body(in);
                 return !in.failed();
             });
}

void writeProjectHeader(TextFileWriter& out, std::string_view title, const ProjectInfo& info)
{
    out.writeLine(title);
    out.writeLine("*");
    out.writeLine("* Project: " + singleLine(info.projectName));
    out.writeLine("* Task   : " + singleLine(info.taskDescription));
    out.writeLine("* Designer: " + singleLine(info.designer));
    out.writeLine("*");
}

} // namespace gw
