#pragma once
// The export, import and DXF defaults commands of the program on screen: the export and
// import flows of ExchangeCommands on the workspace's project, with the File Export Range
// dialog on the run's export range, the project command New and the LandXML dialogs on the
// run's LandXML export settings, and the DXF Export Defaults dialog on the DXF defaults.

namespace gw {

class Workspace;

// The actions of the File > Export and File > Import items and of Defaults > DXF export.
void exportInroads(Workspace& workspace);
void exportGeneric(Workspace& workspace);
void exportDxf(Workspace& workspace);
void importInroads(Workspace& workspace);
void importGeneric(Workspace& workspace);
void exportLandXml(Workspace& workspace);
void importLandXml(Workspace& workspace);
void editDxfExportDefaults(Workspace& workspace);

} // namespace gw
