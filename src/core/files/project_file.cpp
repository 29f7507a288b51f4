#include "core/files/project_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>

#include "core/model/document_stream.h"
#include "core/support/io_error.h"

namespace gw {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

} // namespace

std::size_t maxProjectFileSize()
{
    return dataFileSignature.size() + maxDocumentStreamSize;
}

FileStatus loadProject(std::span<const std::uint8_t> bytes, AlignmentDocument& doc)
{
    if (bytes.size() < dataFileSignature.size() ||
        !std::equal(dataFileSignature.begin(), dataFileSignature.end(), bytes.begin())) {
        doc.initNew(ProjectInfo{});
        return {FileOutcome::invalidSignature, io::ok};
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
    bytes.resize(got);
    return loadProject(bytes, doc);
}

FileStatus storeProjectFile(const std::string& path, AlignmentDocument& doc, FileSystem& fs)
{
    const FileStatus status = statusOfWrite(writeWholeFile(fs, path, projectFileBytes(doc)));
    // Clean only once the whole file is on the disk.
    if (status.ok()) doc.markStored();
    return status;
}

FileStatus saveProjectFile(const std::string& path, const std::string& backupPath,
                           AlignmentDocument& doc, FileSystem& fs)
{
    // A directory of that name would otherwise become the backup.
    if (fs.isDirectory(path)) return {FileOutcome::cannotCreate, io::accessDenied};
    std::string staged;
    const WriteFailure written =
        writeNewNumberedFile(fs, path + ".new", projectFileBytes(doc), staged);
    if (!written.ok()) {
        if (written.step != WriteFailure::Step::create) fs.remove(staged);
        return statusOfWrite(written);
    }
    const auto cannotCreate = [&](int error) {
        fs.remove(staged);
        return FileStatus{FileOutcome::cannotCreate, ioStatusFromErrno(error, io::diskWrite)};
    };
    const bool backup = backupPath != path && fs.exists(path);
    if (backup) {
        if (const int error = fs.rename(path, backupPath)) return cannotCreate(error);
    }
    if (const int error = fs.rename(staged, path)) {
        if (backup) fs.rename(backupPath, path);
        return cannotCreate(error);
    }
    doc.markStored();
    return {};
}

std::optional<std::string> writeEmergencyCopy(const std::string& fileName,
                                              const AlignmentDocument& doc, FileSystem& fs)
{
    std::string created;
    const WriteFailure written =
        writeNewNumberedFile(fs, fileName + ".save", projectFileBytes(doc), created);
    if (written.ok()) return created;
    if (written.step != WriteFailure::Step::create) fs.remove(created);
    return std::nullopt;
}

} // namespace gw
