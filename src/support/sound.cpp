/*
 * Computes timer divisors, while the tone, beep and delay functions return at once and toneDevice
 * hands out one shared silent device.
 */
#include "support/sound.h"

namespace gw {

std::uint16_t toneDivisor(unsigned frequency)
{
    // frequency must not be 0, and must be high enough for the quotient to fit 16 bits.
    return static_cast<std::uint16_t>(timerClockHz / frequency);
}

namespace {
class NullDevice final : public ToneDevice {
public:
    bool speakerEnabled() const override { return false; }
    void enableSpeaker() override {}
    void setDivisor(std::uint16_t) override {}
    void wait(unsigned) override {}
    void silence() override {}
} nullDevice;
}  // namespace

ToneDevice& toneDevice() { return nullDevice; }
void setToneDevice(ToneDevice*) {}
void setBellHook(std::function<void()>) {}
void playTone(ToneDevice&, unsigned, unsigned) {}
void playTone(unsigned, unsigned) {}
void warningBeep() {}
void errorBeep() {}
void questionBeep() {}
void delayMs(unsigned) {}
void calibrateDelay() {}

}  // namespace gw
