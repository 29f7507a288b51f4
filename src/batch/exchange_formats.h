#pragma once
// The file kinds the batch command exports, imports and converts, in one table: the kind word
// of export and import, the extension by which convert recognises a file, and the core
// writer and reader that the menu commands run. A new exchange format joins the batch
// command by adding its row in exchange_formats.cpp.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "batch/batch_interaction.h"
#include "batch/output_file.h"
#include "core/exchange/export_range.h"
#include "core/exchange/landxml_writer.h"
#include "core/files/defaults_file.h"
#include "core/model/alignment_document.h"
#include "core/support/date_time.h"

namespace gw::batch {

// What an export takes besides the document.
struct ExportSettings {
    ExportRange range;
    DxfDefaults dxf;
    // The date and time a dated file (LandXML) carries.
    std::function<ClockReading()> clock = clockNow;
    // The LandXML alignment name (PC character set) and linear unit given on the command
    // line; without them, what a LandXML import brought (convert), else the project name and
    // meter.
    std::optional<std::string> landXmlName;
    std::optional<LinearUnit> landXmlUnit;
    std::optional<LandXmlOrigin> landXmlOrigin;
};

struct ExchangeFormat {
    // The word of export and import; empty for the project file, which only convert reads
    // and writes.
    std::string_view kind;
    // The extension (small letters, no dot) by which convert recognises the file.
    std::string_view extension;
    // The profile in this format; failures are said in error boxes. Null: not written.
    void (*write)(const std::string& path, const ExportSettings& settings, AlignmentDocument& doc,
                  UserInteraction& ui);
    // Reads the file into doc, a new project; failures are said in error boxes. What the
    // file says about a later export of the project goes into `next`. Null: not read.
    void (*read)(const std::string& path, AlignmentDocument& doc, BatchInteraction& ui,
                 ExportSettings& next);
    // Only a document with PIs and without overlapping curves is written (the exchange
    // formats); the project file is written whatever it holds.
    bool needsProfile;
    const OutputMessages* outputMessages;
};

std::span<const ExchangeFormat> exchangeFormats();

// The format of an export or import kind word, or null.
const ExchangeFormat* formatOfKind(std::string_view kind);
// The format that a file's extension names (in either case), or null.
const ExchangeFormat* formatOfFile(std::string_view path);
// The project file's row.
const ExchangeFormat& projectFormat();

// The kind words of the formats that are written (export) or read (import), as the usage
// shows them: "inroads|generic|dxf".
std::string exportKinds();
std::string importKinds();
// The extensions convert reads or writes: ".pgd, .gen, .inr".
std::string readExtensions();
std::string writeExtensions();

} // namespace gw::batch
