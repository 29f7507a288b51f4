/*
 * Checks the steps of a tone through a device that writes them down: switch the speaker on if it
 * is off, set the divisor, wait, silence. Tones without a device argument go to a globally
 * installed one, so tests that replace it must put the default back. The default device rings a
 * bell through a hook, and the delay is measured against a real clock.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/support/sound.h"

namespace gw {
namespace {

// Records each step a tone takes instead of sounding it.
class RecordingToneDevice final : public ToneDevice {
public:
    explicit RecordingToneDevice(bool enabled = false) : enabled_(enabled) {}
    // playTone's choice to enable depends on this answer, so the flag must follow enableSpeaker
    // and silence as real hardware would.
    bool speakerEnabled() const override { return enabled_; }
    void enableSpeaker() override
    {
        enabled_ = true;
        steps.push_back("enable");
    }
    void setDivisor(std::uint16_t divisor) override
    {
        steps.push_back("divisor " + std::to_string(divisor));
    }
    void wait(unsigned milliseconds) override
    {
        steps.push_back("wait " + std::to_string(milliseconds));
    }
    void silence() override
    {
        enabled_ = false;
        steps.push_back("silence");
    }
    std::vector<std::string> steps;

private:
    bool enabled_;
};

using Steps = std::vector<std::string>;

// The divisor has 16 bits. 19 Hz needs 62799, so 18 Hz would need about 66000, which does not fit;
// the tone becomes a plain wait.
TEST(PlayTone, EighteenHertzIsASilentPause)
{
    RecordingToneDevice device;
    playTone(device, 18, 100);
    EXPECT_EQ(device.steps, (Steps{"wait 100", "silence"}));
    EXPECT_FALSE(device.speakerEnabled());
}

TEST(PlayTone, NineteenHertzProgramsTheDivisorThenWaitsThenSilences)
{
    RecordingToneDevice device;
    playTone(device, 19, 100);
    EXPECT_EQ(device.steps, (Steps{"enable", "divisor 62799", "wait 100", "silence"}));
    EXPECT_FALSE(device.speakerEnabled());
}

TEST(PlayTone, SpeakerAlreadyOnGetsOnlyTheDivisor)
{
    RecordingToneDevice device(true);
    playTone(device, 1000, 5);
    EXPECT_EQ(device.steps, (Steps{"divisor 1193", "wait 5", "silence"}));
}

TEST(Beeps, FixedFrequenciesAndDurations)
{
    struct Case {
        // The beeps take no device, so they can only be observed through the global one.
        void (*beep)();
        Steps steps;
    };
    const Case cases[] = {
        {warningBeep, {"enable", "divisor 966", "wait 10", "silence"}},
        {errorBeep, {"enable", "divisor 1491", "wait 75", "silence"}},
        {questionBeep, {"enable", "divisor 1807", "wait 50", "silence"}},
    };
    for (const auto& c : cases) {
        RecordingToneDevice device;
        setToneDevice(&device);
        c.beep();
        // The device is local to this pass, so the global pointer must be reset before it goes out
        // of scope.
        setToneDevice(nullptr);
        EXPECT_EQ(device.steps, c.steps);
    }
}

TEST(TerminalTones, BellRingsOnceForEachAudibleTone)
{
    int rings = 0;
    setToneDevice(nullptr);
    setBellHook([&rings] { ++rings; });
    playTone(19, 0);
    playTone(18, 0);
    playTone(1234, 0);
    // The hook holds a reference to a local counter and must be removed before the test returns.
    // The next tone then checks that an empty hook is accepted; it is not counted, so only 19 Hz
    // and the first 1234 Hz ring.
    setBellHook({});
    playTone(1234, 0);
    EXPECT_EQ(rings, 2);
    EXPECT_FALSE(toneDevice().speakerEnabled());
}

TEST(DelayMs, WaitsAtLeastTheDuration)
{
    calibrateDelay();
    auto start = std::chrono::steady_clock::now();
    delayMs(20);
    // Only the lower limit is checked, since a busy system may wake the thread late. The steady
    // clock is not moved by changes to the system time.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20));
}

} // namespace
} // namespace gw
