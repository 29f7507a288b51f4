#pragma once
// The common part of the sinks that leave the program: the report file and the printer.
//
// Text is converted to UTF-8 into one buffer and handed on only when the buffer is full and
// at the close, so a long report costs one system call per 64 KiB, never one per line.

#include <cstddef>
#include <string>

#include "core/reports/report_sink.h"

namespace gw {

class Utf8ReportSink : public ReportSink {
public:
    void write(std::string_view text) final;
    IoStatus status() const final { return status_; }
    IoStatus close() final;

    static constexpr std::size_t bufferSize = 64 * 1024;

protected:
    // status is the failure of opening the destination, or 0.
    explicit Utf8ReportSink(IoStatus status = {});
    void setStatus(IoStatus status)
    {
        if (status_.ok()) status_ = status;
    }

    // Hands bytes to the destination; 0, or the status of the failure.
    virtual IoStatus deliver(const char* bytes, std::size_t size) = 0;
    // Ends the destination after the last delivery; 0, or the status of the failure.
    virtual IoStatus finish() = 0;

private:
    void flush();

    std::string buffer_;
    IoStatus status_;
    bool closed_ = false;
};

} // namespace gw
