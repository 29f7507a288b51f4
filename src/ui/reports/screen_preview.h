#pragma once
// The preview destination of the print driver on the desktop: it replaces the selected
// preview by a new one, writes the report into its terminal and shows it from the top at
// the end. The reference to the preview made last (the document's previewWindow) lives in a
// slot that outlives the windows; a window clears it when it goes.

#include "core/reports/preview_destination.h"
#include "core/support/interaction.h"
#include "ui/reports/preview_window.h"

namespace tv {
class Desktop;
}

namespace gw {

inline constexpr const char* previewMemoryText =
    "Problem creating preview window. May be low on memory.";

class ScreenPreview final : public PreviewDestination {
public:
    // The preview windows go on the desktop of the running program; `previewWindow` is the
    // document's reference to the preview made last.
    ScreenPreview(UserInteraction& ui, PreviewWindow*& previewWindow);
    ScreenPreview(const ScreenPreview&) = delete;
    ScreenPreview& operator=(const ScreenPreview&) = delete;

    // The preview made last, or null once it has been closed.
    PreviewWindow* window() const { return window_; }

    ReportSink* replacePreview() override;
    void showFromTop() override;

    // The document is disposed: a preview window that is the selected window closes.
    void documentDisposed();

private:
    // Writes the report into the terminal of the preview made last.
    class TerminalSink final : public ReportSink {
    public:
        explicit TerminalSink(ScreenPreview& preview) : preview_(preview) {}
        void write(std::string_view text) override;
        IoStatus status() const override { return io::ok; }
        IoStatus close() override { return io::ok; }

    private:
        ScreenPreview& preview_;
    };

    // Asks the desktop for the selected preview and destroys it; false when none answered.
    bool closeSelectedPreview();
    // Makes the window; null (after the memory message) when it cannot be made.
    std::unique_ptr<PreviewWindow> openPreviewWindow();
    tv::Desktop* desktop() const;

    UserInteraction& ui_;
    PreviewWindow*& window_;
    TerminalSink sink_{*this};
};

} // namespace gw
