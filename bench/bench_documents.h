#pragma once
// The alignments the benchmarks run on.

#include <string>

#include "core/model/alignment_document.h"

namespace gw::bench {

// A rolling road of `pis` PIs, one every 100 units from station 50, crests and sags in turn
// with 60-unit curves that never overlap, and every design speed in turn.
AlignmentDocument rollingRoad(int pis);

// The rolling road with every report option on, a listed range of `rows` stations by 0.1
// from station 0, and 500 report points.
AlignmentDocument listedRoad(int pis, int rows);

// A file name in the system's temporary directory, removed when the object goes.
class TempFile {
public:
    explicit TempFile(const std::string& name);
    ~TempFile();
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace gw::bench
