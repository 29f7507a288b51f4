#pragma once
// The export, import and DXF defaults commands of the program on screen: the export and
// import flows of ExchangeCommands on the application's project, with the File Export Range
// dialog, the project command New and the LandXML dialogs, and the DXF Export Defaults
// dialog on the program's DXF defaults.

#include <optional>

#include "core/exchange/export_range.h"
#include "core/exchange/landxml_writer.h"

namespace gw {

class AlignmentApp;

// The program-wide export range: 0.0 and 0.0 at start, kept for the rest of the run.
ExportRange& programExportRange();
// The program-wide LandXML export settings: the unit chosen last (meter at start, or the unit
// of the file imported last) is kept for the rest of the run; the name is proposed anew at
// every export.
LandXmlExport& programLandXmlExport();
// What the LandXML import of the run brought last: the name an export proposes.
std::optional<LandXmlOrigin>& programLandXmlOrigin();

// The actions of the File > Export and File > Import items and of Defaults > DXF export.
void exportInroads(AlignmentApp& app);
void exportGeneric(AlignmentApp& app);
void exportDxf(AlignmentApp& app);
void importInroads(AlignmentApp& app);
void importGeneric(AlignmentApp& app);
void exportLandXml(AlignmentApp& app);
void importLandXml(AlignmentApp& app);
void editDxfExportDefaults(AlignmentApp& app);

} // namespace gw
