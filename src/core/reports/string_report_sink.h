#pragma once
// A report sink that keeps the text in memory, as written (code page 437).

#include <string>

#include "core/reports/report_sink.h"

namespace gw {

class StringReportSink final : public ReportSink {
public:
    void write(std::string_view text) override
    {
        if (status_.ok()) text_.append(text);
    }
    IoStatus status() const override { return status_; }
    IoStatus close() override { return status_; }

    const std::string& text() const { return text_; }
    // Makes every later step fail with this status, as a full disk would.
    void fail(IoStatus status) { status_ = status; }

private:
    std::string text_;
    IoStatus status_;
};

} // namespace gw
