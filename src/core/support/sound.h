#pragma once
// Tones, the three signals before message boxes, and the millisecond delay.
//
// A tone goes through a ToneDevice in a fixed order: the speaker is enabled (only when it is
// not on already), the timer divisor of the frequency is set, the duration is waited, and the
// speaker is silenced. A frequency of 18 Hz or less programs nothing and is a silent pause of
// the same length. Tests install a recording device so that they run silent and fast.
//
// The default device has no speaker: it rings the terminal bell for each tone above 18 Hz,
// through a hook that the screen layer installs (the core knows no terminal), and waits on the
// monotonic clock.

#include <cstdint>
#include <functional>

namespace gw {

// The clock of the PC timer that a divisor counts down.
inline constexpr std::uint32_t timerClockHz = 1193181;
// The highest frequency that makes no sound.
inline constexpr unsigned silentFrequencyLimit = 18;

struct Tone {
    unsigned frequency; // Hz
    unsigned duration;  // ms
};
inline constexpr Tone warningTone{1234, 10};
inline constexpr Tone errorTone{800, 75};
inline constexpr Tone questionTone{660, 50};

class ToneDevice {
public:
    virtual ~ToneDevice() = default;
    // True while the speaker is enabled.
    virtual bool speakerEnabled() const = 0;
    // Enables the speaker and sets the timer to square waves.
    virtual void enableSpeaker() = 0;
    // Sets the timer divisor; the tone sounds from now on.
    virtual void setDivisor(std::uint16_t divisor) = 0;
    // Blocks for `milliseconds`.
    virtual void wait(unsigned milliseconds) = 0;
    // Turns the speaker off, whether or not a tone was started.
    virtual void silence() = 0;
};

// The timer divisor of a frequency above 18 Hz: timerClockHz / frequency; 0 for a silent one.
std::uint16_t toneDivisor(unsigned frequency);

// The device that tones go to; setToneDevice(nullptr) restores the default device. The device
// must outlive its installation.
ToneDevice& toneDevice();
void setToneDevice(ToneDevice* device);

// What the default device does for an audible tone; empty (silent) until the screen layer
// sets it.
void setBellHook(std::function<void()> ring);

// Sounds `frequency` for `duration` ms and silences the speaker; returns when it has ended.
void playTone(ToneDevice& device, unsigned frequency, unsigned duration);
void playTone(unsigned frequency, unsigned duration);

// Before warnings and refusals.
void warningBeep();
// Before file and device errors.
void errorBeep();
// Before "File already exists! Continue?".
void questionBeep();

// Waits about `milliseconds` on the monotonic clock; 0 returns at once.
void delayMs(unsigned milliseconds);
// Start-up step of the delay. The monotonic clock needs no measuring; this only keeps the
// delay's place in the start-up sequence.
void calibrateDelay();

} // namespace gw
