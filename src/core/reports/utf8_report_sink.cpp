#include "core/reports/utf8_report_sink.h"

#include "text/cp437.h"

namespace gw {

Utf8ReportSink::Utf8ReportSink(IoStatus status) : status_(status)
{
    buffer_.reserve(bufferSize + 1024);
}

void Utf8ReportSink::write(std::string_view text)
{
    if (!status_.ok() || closed_) return;
    appendCp437TextAsUtf8(buffer_, text);
    if (buffer_.size() >= bufferSize) flush();
}

void Utf8ReportSink::flush()
{
    if (status_.ok() && !buffer_.empty()) setStatus(deliver(buffer_.data(), buffer_.size()));
    buffer_.clear();
}

IoStatus Utf8ReportSink::close()
{
    if (closed_) return status_;
    flush();
    closed_ = true;
    // The destination is ended even after a failure, so that no descriptor or process
    // outlives the report; the first failure is the one reported.
    setStatus(finish());
    return status_;
}

} // namespace gw
