#pragma once
// The user's standing defaults and the defaults file "pelta.def" (136 bytes): the 20-byte
// signature "PELTA Defaults File" + 0x1A, GeneralDefaults (80 bytes), DxfDefaults (36
// bytes). A longer file is accepted and the rest ignored. Loading and storing show
// nothing; they return a FileStatus for the screens.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/exchange/dxf_defaults.h"
#include "core/files/file_status.h"
#include "core/reports/print_destination.h"

namespace gw {

class ByteReader;
class ByteWriter;

// Company, project name and number copied into new projects, and the Print command's
// preferred destination. 80 bytes in the file.
struct GeneralDefaults {
    static constexpr std::size_t textMax = 25;
    std::string companyName; // each at most textMax characters
    std::string projectName;
    std::string projectNumber;
    PrintDestination printDestination = destLpt1;
    friend bool operator==(const GeneralDefaults&, const GeneralDefaults&) = default;
};

inline constexpr std::array<std::uint8_t, 20> defaultsFileSignature = {
    'P', 'E', 'L', 'T', 'A', ' ', 'D', 'e', 'f', 'a',
    'u', 'l', 't', 's', ' ', 'F', 'i', 'l', 'e', 0x1A};
// The two records: three strings of textMax and the destination word; six words, two reals,
// four words. They are also the data records of the two dialogs.
inline constexpr std::size_t generalDefaultsRecordSize = 3 * (1 + GeneralDefaults::textMax) + 2;
inline constexpr std::size_t dxfDefaultsRecordSize = 6 * 2 + 2 * 8 + 4 * 2;
inline constexpr std::size_t defaultsFileSize = 136;
static_assert(defaultsFileSize ==
                  defaultsFileSignature.size() + generalDefaultsRecordSize + dxfDefaultsRecordSize,
              "the defaults file is the signature and the two records");

// The two records as the file holds them, which are also the data records of the General
// Defaults and DXF Export Defaults dialogs. A read that runs out of bytes or finds a string
// too long leaves the reader failed (ByteReader::ok).
void writeGeneralDefaults(const GeneralDefaults& general, ByteWriter& out);
GeneralDefaults readGeneralDefaults(ByteReader& in);
void writeDxfDefaults(const DxfDefaults& dxf, ByteWriter& out);
DxfDefaults readDxfDefaults(ByteReader& in);

// Reads a defaults file's bytes. A record is taken only when it was read whole and sound
// (a string length above 25 is damage); a record that was not keeps its earlier value.
// invalidSignature leaves both records alone; readError (ioStatus 0) when either record
// could not be taken.
FileStatus loadDefaults(std::span<const std::uint8_t> bytes, GeneralDefaults& general,
                        DxfDefaults& dxf);
// The 136 bytes of the file.
std::vector<std::uint8_t> defaultsFileBytes(const GeneralDefaults& general, const DxfDefaults& dxf);

// Path-taking forms; host errors are mapped by ioStatusFromErrno.
FileStatus loadDefaultsFile(const std::string& path, GeneralDefaults& general, DxfDefaults& dxf);
FileStatus storeDefaultsFile(const std::string& path, const GeneralDefaults& general,
                             const DxfDefaults& dxf);

} // namespace gw
