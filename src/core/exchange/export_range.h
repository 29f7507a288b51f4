#pragma once
// The station range of an export: 0.0 and 0.0 at program start, edited by the File Export
// Range dialog before every export and kept for the rest of the run (neither the project nor
// the defaults file stores it). The InRoads and DXF writers use it; the generic writer
// ignores it. Its stations lie strictly between the limits of value_limits.h.

namespace gw {

struct ExportRange {
    double startStation = 0.0;
    double endStation = 0.0;
    friend bool operator==(const ExportRange&, const ExportRange&) = default;
};

} // namespace gw
