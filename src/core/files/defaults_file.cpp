/*
 * Converts the two default records to and from the bytes of the defaults file: a signature, then
 * the general record, then the DXF record. The write and read functions of a record mirror each
 * other field by field. The fields carry no tags, so order and width alone give them their
 * meaning, and a change on one side must be made on the other. Loading checks the signature first,
 * then judges each record by itself; storing builds the complete image in memory before the file
 * is written.
 */
#include "core/files/defaults_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <utility>

#include "core/model/byte_stream.h"
#include "core/support/io_error.h"

namespace gw {

void writeGeneralDefaults(const GeneralDefaults& general, ByteWriter& out)
{
    out.writeShortString(general.companyName, GeneralDefaults::textMax);
    out.writeShortString(general.projectName, GeneralDefaults::textMax);
    out.writeShortString(general.projectNumber, GeneralDefaults::textMax);
    out.writeI16(general.printDestination);
}

// Reads without checking each field; the caller must ask in.ok() afterwards before using the
// record.
GeneralDefaults readGeneralDefaults(ByteReader& in)
{
    GeneralDefaults general;
    general.companyName = in.readShortString(GeneralDefaults::textMax);
    general.projectName = in.readShortString(GeneralDefaults::textMax);
    general.projectNumber = in.readShortString(GeneralDefaults::textMax);
    general.printDestination = in.readI16();
    return general;
}

void writeDxfDefaults(const DxfDefaults& dxf, ByteWriter& out)
{
    out.writeI16(dxf.profileLayer);
    out.writeI16(dxf.profileColor);
    out.writeI16(dxf.tangentLayer);
    out.writeI16(dxf.tangentColor);
    out.writeI16(dxf.gridLayer);
    out.writeI16(dxf.gridColor);
    out.writeF64(dxf.textSize);
    out.writeF64(dxf.hvRatio);
    out.writeU16(dxf.labelOptions);
    out.writeI16(dxf.elevGridIncr);
    out.writeI16(dxf.staGridIncr);
    out.writeI16(dxf.profileIncr);
}

// Same contract as readGeneralDefaults: the values count only if in.ok() holds after the last
// field.
DxfDefaults readDxfDefaults(ByteReader& in)
{
    DxfDefaults dxf;
    dxf.profileLayer = in.readI16();
    dxf.profileColor = in.readI16();
    dxf.tangentLayer = in.readI16();
    dxf.tangentColor = in.readI16();
    dxf.gridLayer = in.readI16();
    dxf.gridColor = in.readI16();
    dxf.textSize = in.readF64();
    dxf.hvRatio = in.readF64();
    dxf.labelOptions = in.readU16();
    dxf.elevGridIncr = in.readI16();
    dxf.staGridIncr = in.readI16();
    dxf.profileIncr = in.readI16();
    return dxf;
}

// May replace one record and still return readError: with a whole general record and a cut DXF
// record, general is new and dxf keeps its old values. A caller that wants both or neither must
// pass copies.
FileStatus loadDefaults(std::span<const std::uint8_t> bytes, GeneralDefaults& general,
                        DxfDefaults& dxf)
{
    const std::size_t signatureSize = defaultsFileSignature.size();
    // The size test comes first, as std::equal would otherwise read past the end of a short input.
    // An empty file therefore counts as a wrong signature, not as a read error.
    if (bytes.size() < signatureSize ||
        !std::equal(defaultsFileSignature.begin(), defaultsFileSignature.end(), bytes.begin()))
        return {FileOutcome::invalidSignature, io::ok};
    // Each record is read from its own slice, so that damage in one cannot shift the other,
    // and taken only when it was read whole.
    bool whole = true;
    const std::span<const std::uint8_t> rest = bytes.subspan(signatureSize);
    ByteReader generalIn(rest.subspan(0, std::min(rest.size(), generalDefaultsRecordSize)));
    GeneralDefaults readGeneralRecord = readGeneralDefaults(generalIn);
    if (generalIn.ok())
        general = std::move(readGeneralRecord);
    else
        whole = false;
    // Capped at the bytes present, because subspan must not start beyond the end. If only 10 bytes
    // follow the signature and the general record is longer, the offset is 10 and the DXF slice is
    // empty.
    const std::size_t dxfOffset = std::min(rest.size(), generalDefaultsRecordSize);
    ByteReader dxfIn(
        rest.subspan(dxfOffset, std::min(rest.size() - dxfOffset, dxfDefaultsRecordSize)));
    const DxfDefaults readDxfRecord = readDxfDefaults(dxfIn);
    if (dxfIn.ok())
        dxf = readDxfRecord;
    else
        whole = false;
    // The bytes were read but are too few or damaged, so the outcome carries no host error.
    if (!whole) return {FileOutcome::readError, io::ok};
    return {};
}

std::vector<std::uint8_t> defaultsFileBytes(const GeneralDefaults& general, const DxfDefaults& dxf)
{
    ByteWriter out;
    out.writeBytes(defaultsFileSignature);
    writeGeneralDefaults(general, out);
    writeDxfDefaults(dxf, out);
    return out.bytes();
}

FileStatus loadDefaultsFile(const std::string& path, GeneralDefaults& general, DxfDefaults& dxf)
{
    std::vector<std::uint8_t> bytes;
    bool opened = false;
    // A nonzero result is the host's error code; `opened` tells whether it arose before or after
    // the file was open, which decides between the two outcomes.
    if (const int error = readInputFile(path, defaultsFileSize, bytes, opened))
        return {opened ? FileOutcome::readError : FileOutcome::cannotOpen,
                ioStatusFromErrno(error, io::diskRead)};
    return loadDefaults(bytes, general, dxf);
}

FileStatus storeDefaultsFile(const std::string& path, const GeneralDefaults& general,
                             const DxfDefaults& dxf)
{
    return statusOfWrite(writeWholeFile(hostFileSystem(), path, defaultsFileBytes(general, dxf)));
}

} // namespace gw
