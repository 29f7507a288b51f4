#pragma once
// A program on a scripted terminal for the editing screens: keys, clicks and checks run in
// the order they were scripted, the checks while the screen shows what the program drew last
// (inside the modal loops of the dialogs under test).

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <variant>

#include "support/sound.h"
#include "tv/program.h"
#include "tv/scripted_terminal.h"

namespace gw::testing {

class ProbeTerminal : public tv::ScriptedTerminal {
public:
    void event(const tv::Event& e) { steps_.emplace_back(e); }
    void key(tv::KeyCode k) { event(tv::Event::key(k)); }
    void type(std::string_view text)
    {
        for (char c : text)
            key(static_cast<std::uint8_t>(c));
    }
    void click(tv::Point where, bool doubleClick = false)
    {
        steps_.emplace_back(
            tv::Event::mouseEvent(tv::evMouseDown, where, tv::mbLeftButton, doubleClick));
        steps_.emplace_back(tv::Event::mouseEvent(tv::evMouseUp, where, 0));
    }
    // Runs when the program next waits for input, before the events scripted after it.
    void check(std::function<void()> probe) { steps_.emplace_back(std::move(probe)); }

    bool readEvent(tv::Event& event, int timeoutMs) override
    {
        while (!steps_.empty()) {
            auto step = std::move(steps_.front());
            steps_.pop_front();
            if (auto* probe = std::get_if<std::function<void()>>(&step)) {
                (*probe)();
                continue;
            }
            event = std::get<tv::Event>(step);
            return true;
        }
        return tv::ScriptedTerminal::readEvent(event, timeoutMs);
    }

private:
    std::deque<std::variant<tv::Event, std::function<void()>>> steps_;
};

// Counts the tones instead of sounding them.
class CountingToneDevice final : public ToneDevice {
public:
    bool speakerEnabled() const override { return false; }
    void enableSpeaker() override {}
    void setDivisor(std::uint16_t) override { ++tones; }
    void wait(unsigned) override {}
    void silence() override {}
    int tones = 0;
};

class ScreenTest : public ::testing::Test {
protected:
    ScreenTest() { setToneDevice(&tones); }
    ~ScreenTest() override { setToneDevice(nullptr); }

    // The text of a screen row (CP437), from column x, `count` cells or to the row's end.
    std::string row(int y, int x = 0, int count = -1) const
    {
        return term.screen().text(x, y, count);
    }
    // The whole screen, one row a line, for messages of failed checks.
    std::string screenText() const
    {
        std::string s;
        for (int y = 0; y < term.screen().height(); ++y)
            s += row(y) + "\n";
        return s;
    }
    bool screenShows(std::string_view text) const
    {
        return screenText().find(text) != std::string::npos;
    }

    ProbeTerminal term;
    tv::Program program{term};
    CountingToneDevice tones;

    void SetUp() override { program.initScreen(); }
};

} // namespace gw::testing
