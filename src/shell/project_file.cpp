/*
 * Moves a document between memory and its file format, a signature followed by the document
 * stream. loadProjectFile reads a bounded block and hands it to loadProject, which checks the
 * signature before the stream is parsed; storeProjectFile and projectFileBytes write the same two
 * parts in the same order. Failures come back as a FileStatus, and a failed open, read or
 * signature check also resets the document.
 */
#include "shell/project_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>

#include "model/document_stream.h"
#include "support/io_error.h"

namespace gw {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

std::size_t maxProjectFileSize()
{
    return dataFileSignature.size() + maxDocumentStreamSize;
}

FileStatus loadProject(std::span<const std::uint8_t> bytes, AlignmentDocument& doc)
{
    // The size is tested first, because std::equal would otherwise read past the end of a short
    // file.
    if (bytes.size() < dataFileSignature.size() ||
        !std::equal(dataFileSignature.begin(), dataFileSignature.end(), bytes.begin())) {
        doc.initNew(ProjectInfo{});
        return {FileOutcome::invalidSignature, 0};
    }
    ByteReader in(bytes.subspan(dataFileSignature.size()));
    doc.load(in);
    if (!in.ok()) return {FileOutcome::readError, in.status()};
    return {};
}

std::vector<std::uint8_t> projectFileBytes(const AlignmentDocument& doc)
{
    ByteWriter out;
    out.writeBytes(dataFileSignature);
    writeDocumentStream(doc.content(), out);
    return out.bytes();
}

FileStatus loadProjectFile(const std::string& path, AlignmentDocument& doc)
{
    // Cleared so that an error left by an earlier call is not reported for this open.
    errno = 0;
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        doc.initNew(ProjectInfo{});
        return {FileOutcome::cannotOpen, ioStatusFromErrno(errno, io::diskRead)};
    }
    // Read no more than the longest file we could have written: whatever follows is not
    // part of the document, and a huge file must not be read into memory.
    std::vector<std::uint8_t> bytes(maxProjectFileSize());
    errno = 0;
    const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), file.get());
    if (std::ferror(file.get())) {
        doc.initNew(ProjectInfo{});
        return {FileOutcome::readError, ioStatusFromErrno(errno, io::diskRead)};
    }
    // Cut to what was read, or the zero filling of the buffer would be parsed as file content.
    bytes.resize(got);
    return loadProject(bytes, doc);
}

FileStatus storeProjectFile(const std::string& path, AlignmentDocument& doc)
{
    errno = 0;
    std::FILE* raw = std::fopen(path.c_str(), "wb");
    // A raw handle is kept because the result of fclose is needed, which FileCloser would discard.
    if (!raw) return {FileOutcome::cannotCreate, ioStatusFromErrno(errno, io::diskWrite)};
    ByteWriter out(raw);
    out.writeBytes(dataFileSignature);
    writeDocumentStream(doc.content(), out);
    out.flush();
    errno = 0;
    // The file is closed before either error is tested, so no return leaks it; closing can itself
    // fail while writing buffered data.
    const bool closed = std::fclose(raw) == 0;
    if (!out.ok()) return {FileOutcome::writeError, out.status()};
    if (!closed) return {FileOutcome::writeError, ioStatusFromErrno(errno, io::diskWrite)};
    // Clean only once the whole file is on its way to the disk.
    doc.markStored();
    return {};
}

}  // namespace gw
