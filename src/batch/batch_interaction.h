#pragma once
// The user-interaction port without a screen.
//
// Message boxes become text on standard error: a carriage return breaks the line, a leading
// code 3 (centring) is dropped, and the PC characters are written as UTF-8. A question is
// printed with the answer the command gave it: "File already exists! Continue?" is answered
// Yes only when the command was told to replace files, the code check's "Continue check?" Yes
// (so that a check lists every inadequate curve), any other question with its cautious
// button (No, else Cancel). Nothing waits and nothing sounds: beeps, the status window and
// delays do nothing, and Esc is never pressed. Failures are counted, for the exit status.

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/support/interaction.h"

namespace gw::batch {

class BatchInteraction final : public UserInteraction {
public:
    explicit BatchInteraction(std::FILE* messages) : messages_(messages) {}

    // Answers "File already exists! Continue?" with Yes from now on.
    void allowReplacing() { replaceFiles_ = true; }
    // Each inadequate curve that the code check asks about becomes one line on `out`
    // instead of a question on standard error.
    void listInadequateCurvesOn(std::FILE* out) { curveList_ = out; }
    // The name the next file dialog answers with; without one a file dialog is cancelled.
    void nameNextFile(std::string path) { nextFile_ = std::move(path); }
    // The profile a LandXML import reads (--profile); without one, the first of the file.
    void chooseProfileNamed(std::string name) { profileName_ = std::move(name); }
    const std::optional<std::string>& profileName() const { return profileName_; }
    // In every later message, `shown` stands for `actual`: the name of an output file for
    // the temporary file that is written in its place. Both are host names (UTF-8).
    void showPathAs(const std::string& actual, const std::string& shown);

    // Error boxes shown so far: every failure of a file, a format or a refusal says itself
    // in one.
    int errorCount() const { return errorCount_; }
    // Inadequate curves reported by the code check.
    int inadequateCurveCount() const { return inadequateCurves_; }

    std::uint16_t messageBox(std::string_view text, MessageKind kind, unsigned buttons,
                             std::optional<CellRect> bounds = std::nullopt) override;
    void warningBeep() override {}
    void errorBeep() override {}
    void questionBeep() override {}
    void showStatusWindow(bool) override {}
    void setStatusText(std::string_view) override {}
    void closeStatusWindow() override {}
    bool escapePressed() override { return false; }
    void drainEvents() override {}
    void delayMs(unsigned) override {}
    std::optional<std::string> chooseFile(const FileDialogRequest& request) override;

private:
    struct PathAlias {
        std::string actual; // in the PC character set, as messages carry it
        std::string shown;
    };
    std::string shownText(std::string_view text) const;
    std::uint16_t answerFor(std::string_view text, unsigned buttons,
                            const std::optional<CellRect>& bounds) const;
    void listInadequateCurve(std::string_view text);

    std::FILE* messages_;
    std::FILE* curveList_ = nullptr;
    bool replaceFiles_ = false;
    std::optional<std::string> nextFile_;
    std::optional<std::string> profileName_;
    std::vector<PathAlias> aliases_;
    int errorCount_ = 0;
    int inadequateCurves_ = 0;
};

} // namespace gw::batch
