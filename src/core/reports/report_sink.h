#pragma once
// Where the lines of a report go.
//
// The report is written as text of the PC character set (code page 437), with CR LF line ends
// and a form feed between pages; each destination turns it into what it needs (UTF-8 for the
// report file and the printer, the PC characters themselves for the preview). A sink keeps
// the first failure it meets: the report reads status() after each step and stops on nonzero.

#include <string_view>

#include "core/support/io_error.h"

namespace gw {

class ReportSink {
public:
    virtual ~ReportSink() = default;

    // Appends text. After a failure the text is dropped and the status stays.
    virtual void write(std::string_view text) = 0;
    // 0 while all is well, else the status of the first failure.
    virtual IoStatus status() const = 0;
    // Delivers what is still held and ends the output; the status of the close, or the
    // earlier failure. Nothing may be written afterwards.
    virtual IoStatus close() = 0;
};

} // namespace gw
