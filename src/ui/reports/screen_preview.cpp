#include "ui/reports/screen_preview.h"

#include <new>

#include "core/reports/print_report.h"
#include "tv/desktop.h"
#include "tv/program.h"

namespace gw {

ScreenPreview::ScreenPreview(UserInteraction& ui, PreviewWindow*& previewWindow)
    : ui_(ui), window_(previewWindow)
{
}

tv::Desktop* ScreenPreview::desktop() const
{
    tv::Program* program = tv::Program::current();
    return program != nullptr ? program->desktop() : nullptr;
}

void ScreenPreview::TerminalSink::write(std::string_view text)
{
    if (preview_.window_ != nullptr) preview_.window_->terminal()->write(text);
}

bool ScreenPreview::closeSelectedPreview()
{
    tv::Desktop* desk = desktop();
    if (desk == nullptr) return false;
    // Only the selected preview answers; it is the one replaced, so that a preview the
    // designer has left behind another window stays open beside the new one.
    auto* selected =
        dynamic_cast<PreviewWindow*>(tv::message(desk, tv::evBroadcast, cmPreviewQuery));
    if (selected == nullptr) return false;
    selected->close();
    return true;
}

std::unique_ptr<PreviewWindow> ScreenPreview::openPreviewWindow()
{
    tv::Desktop* desk = desktop();
    std::unique_ptr<PreviewWindow> window;
    try {
        if (desk != nullptr) window = std::make_unique<PreviewWindow>(desk->getExtent(), &window_);
    } catch (const std::bad_alloc&) {
        window.reset();
    }
    if (!window || !window->terminal()->valid(tv::cmValid)) {
        ui_.messageBox(previewMemoryText, MessageKind::error, button::ok);
        return nullptr;
    }
    return window;
}

ReportSink* ScreenPreview::replacePreview()
{
    closeSelectedPreview();
    std::unique_ptr<PreviewWindow> made = openPreviewWindow();
    if (!made) return nullptr;
    PreviewWindow* window = made.get();
    window_ = window;
    if (tv::Program::current()->insertWindow(std::move(made)) == nullptr) {
        // The framework did not take the window; it has been deleted with the pointer.
        window_ = nullptr;
        ui_.messageBox(previewMemoryText, MessageKind::error, button::ok);
        return nullptr;
    }
    return &sink_;
}

void ScreenPreview::showFromTop()
{
    if (window_ != nullptr) window_->terminal()->showFromTop();
}

void ScreenPreview::documentDisposed()
{
    closeSelectedPreview();
}

} // namespace gw
