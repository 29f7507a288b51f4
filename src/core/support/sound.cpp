#include "core/support/sound.h"

#include <chrono>
#include <thread>
#include <utility>

namespace gw {

namespace {

std::function<void()>& bellHook()
{
    static std::function<void()> ring;
    return ring;
}

// No speaker on a terminal: an audible tone rings the bell once when its divisor is set, and
// the wait is a real wait.
class TerminalToneDevice final : public ToneDevice {
public:
    bool speakerEnabled() const override { return enabled_; }
    void enableSpeaker() override { enabled_ = true; }
    void setDivisor(std::uint16_t) override
    {
        if (auto& ring = bellHook()) ring();
    }
    void wait(unsigned milliseconds) override { delayMs(milliseconds); }
    void silence() override { enabled_ = false; }

private:
    bool enabled_ = false;
};

TerminalToneDevice terminalDevice;
ToneDevice* currentDevice = &terminalDevice;

} // namespace

std::uint16_t toneDivisor(unsigned frequency)
{
    if (frequency <= silentFrequencyLimit) return 0;
    return static_cast<std::uint16_t>(timerClockHz / frequency);
}

ToneDevice& toneDevice()
{
    return *currentDevice;
}

void setToneDevice(ToneDevice* device)
{
    currentDevice = device ? device : &terminalDevice;
}

void setBellHook(std::function<void()> ring)
{
    bellHook() = std::move(ring);
}

void playTone(ToneDevice& device, unsigned frequency, unsigned duration)
{
    if (frequency > silentFrequencyLimit) {
        if (!device.speakerEnabled()) device.enableSpeaker();
        device.setDivisor(toneDivisor(frequency));
    }
    device.wait(duration);
    device.silence();
}

void playTone(unsigned frequency, unsigned duration)
{
    playTone(toneDevice(), frequency, duration);
}

void warningBeep()
{
    playTone(warningTone.frequency, warningTone.duration);
}
void errorBeep()
{
    playTone(errorTone.frequency, errorTone.duration);
}
void questionBeep()
{
    playTone(questionTone.frequency, questionTone.duration);
}

void delayMs(unsigned milliseconds)
{
    if (milliseconds == 0) return;
    // sleep_until on the steady clock: a change of the wall clock neither shortens nor
    // stretches the wait, and an interrupted sleep resumes towards the same deadline.
    std::this_thread::sleep_until(std::chrono::steady_clock::now() +
                                  std::chrono::milliseconds(milliseconds));
}

void calibrateDelay()
{
    static_assert(std::chrono::steady_clock::is_steady);
}

} // namespace gw
