#pragma once
// A program on a scripted terminal for the exchange dialogs. Keys and probes run in the
// order they were scripted; a probe runs when the program next waits for input, so it sees
// the screen as the open dialog drew it.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "support/sound.h"
#include "tv/program.h"
#include "tv/scripted_terminal.h"

namespace gw::testing {

class ProbedTerminal : public tv::ScriptedTerminal {
public:
    void key(tv::KeyCode k) { steps_.emplace_back(tv::Event::key(k)); }
    void type(std::string_view text)
    {
        for (char c : text) key(static_cast<std::uint8_t>(c));
    }
    void probe(std::function<void()> check) { steps_.emplace_back(std::move(check)); }

    bool readEvent(tv::Event& event, int timeoutMs) override
    {
        while (!steps_.empty()) {
            auto step = std::move(steps_.front());
            steps_.pop_front();
            if (auto* check = std::get_if<std::function<void()>>(&step)) {
                (*check)();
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

// Counts the tones of the beeps instead of waiting them out.
class SilentTones final : public ToneDevice {
public:
    bool speakerEnabled() const override { return false; }
    void enableSpeaker() override {}
    void setDivisor(std::uint16_t) override { ++tones; }
    void wait(unsigned) override {}
    void silence() override {}
    int tones = 0;
};

class DialogTest : public ::testing::Test {
protected:
    DialogTest() { setToneDevice(&tones); }
    ~DialogTest() override { setToneDevice(nullptr); }
    void SetUp() override { program.initScreen(); }

    std::string row(int y, int x = 0, int count = -1) const
    {
        return term.screen().text(x, y, count);
    }
    std::string screenText() const
    {
        std::string s;
        for (int y = 0; y < term.screen().height(); ++y) s += row(y) + "\n";
        return s;
    }
    bool shows(std::string_view text) const
    {
        return screenText().find(text) != std::string::npos;
    }

    ProbedTerminal term;
    tv::Program program{term};
    SilentTones tones;
};

}  // namespace gw::testing
