#pragma once
// A printer port: the report is piped into the system spooler.
//
// Port n (0 for LPT1 to 2 for LPT3) prints on the spooler queue "lpt1" to "lpt3" when such
// a queue exists ("lpstat -p lptN" succeeds); LPT1 falls back to the default queue. The
// spooler is run without a shell, its own messages going nowhere, so that nothing of it
// reaches the screen. Failures are device errors whose texts read clearly:
//   no spooler (lpr cannot be run)          152 "Drive not ready."
//   no queue of that name (LPT2, LPT3)      151 "Unknown unit."
//   the spooler stops early or fails        160 "Device write fault."

#include <memory>
#include <string>
#include <sys/types.h>

#include "core/reports/utf8_report_sink.h"

namespace gw {

class PrinterReportSink final : public Utf8ReportSink {
public:
    // Starts the spooler for port 0 to 2. A port that cannot be reached gives a sink whose
    // status says why and which prints nothing.
    static std::unique_ptr<PrinterReportSink> open(int port);
    ~PrinterReportSink() override;

    PrinterReportSink(const PrinterReportSink&) = delete;
    PrinterReportSink& operator=(const PrinterReportSink&) = delete;

    static constexpr IoStatus noSuchQueue{151};   // "Unknown unit."
    static constexpr IoStatus noSpooler{152};     // "Drive not ready."
    static constexpr IoStatus spoolerFailed{160}; // "Device write fault."

    // The spooler queue of a port: "lpt1" to "lpt3".
    static std::string queueName(int port);

private:
    PrinterReportSink(int pipe, pid_t spooler, IoStatus status);
    IoStatus deliver(const char* bytes, std::size_t size) override;
    IoStatus finish() override;

    int pipe_;
    pid_t spooler_;
};

} // namespace gw
