#pragma once
// The seam through which the program writes its own files (projects, defaults, emergency
// copies): create, write, close, rename and remove, each a step that reports the host
// error of its failure. The program uses hostFileSystem(); a test can put a file system
// in its place that fails any one step, and so walk every way a save can go wrong.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace gw {

class FileSystem {
public:
    // A file open for writing. Each step returns 0 or the errno of its failure.
    class Output {
    public:
        virtual ~Output() = default;
        virtual int write(std::span<const std::uint8_t> bytes) = 0;
        // Puts everything written on the disk and closes the file; the file is closed
        // afterwards even when this fails.
        virtual int close() = 0;
    };

    virtual ~FileSystem() = default;
    // Creates path, truncating a file of that name; with `exclusive`, an existing path
    // fails with EEXIST instead. 0 or the errno; `out` holds the file on success.
    virtual int create(const std::string& path, bool exclusive, std::unique_ptr<Output>& out) = 0;
    // Gives the file `from` the name `to`, replacing a file of that name in one step.
    virtual int rename(const std::string& from, const std::string& to) = 0;
    virtual int remove(const std::string& path) = 0;
    virtual bool exists(const std::string& path) const = 0;
    virtual bool isDirectory(const std::string& path) const = 0;
};

// The machine's own files.
FileSystem& hostFileSystem();

// Writes bytes to a file created by fs (truncating it): 0, or the step that failed and
// its errno. A file that failed after it was created is closed and left as it is.
struct WriteFailure {
    enum class Step { none, create, write, close };
    Step step = Step::none;
    int error = 0;
    bool ok() const { return step == Step::none; }
};
WriteFailure writeWholeFile(FileSystem& fs, const std::string& path,
                            std::span<const std::uint8_t> bytes, bool exclusive = false);

// Creates a file that did not exist: `base`, else base.1, base.2, ... up to base.999;
// `created` is the name tried last. An existing name is passed over, never written.
WriteFailure writeNewNumberedFile(FileSystem& fs, const std::string& base,
                                  std::span<const std::uint8_t> bytes, std::string& created);

} // namespace gw
