#pragma once

#include <string_view>
#include <vector>

namespace Art
{
enum class Voice
{
    BELL,  ///< Bright, and rings away.
    PLUCK, ///< A piano or guitar string.
    PAD,   ///< Soft, swells and holds.
    BRASS, ///< Reedy and held, for fanfares and alarms.
};

/// A mono sound built up from notes and noises. Times are in seconds and volumes from 0 to 1; it grows as needed.
class Sound
{
public:
    static constexpr int SAMPLE_RATE = 22050;

    Sound& Tone(double start, double length, double hertz, Voice voice, double volume = 0.4);
    /// A tone that slides in pitch as it dies away: a knock when short and low.
    Sound& Sweep(double start, double length, double fromHertz, double toHertz, double volume = 0.4);
    /// A burst of noise. `brightness` runs from near 0 (a rumble) to 1 (a hiss).
    Sound& Noise(double start, double length, double brightness, double volume = 0.4);
    /// One word of `notes` to a beat: "C5" or "F#4" is a note, "C4+E4+G4" a chord, "-" holds and "." rests.
    Sound& Melody(double start, double beat, std::string_view notes, Voice voice, double volume = 0.4);
    /// Makes the sound exactly this long, folding what rings beyond the end onto the start, so that it loops.
    Sound& Loop(double length);

    [[nodiscard]] const std::vector<float>& Samples() const { return m_samples; }

private:
    template <class Wave>
    Sound& Mix(double start, double length, Wave wave);

    std::vector<float> m_samples;
};
} // namespace Art
