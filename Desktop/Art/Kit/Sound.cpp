/*
 * Makes sounds by adding waves into one growing buffer. Tone, Sweep and Noise each hand Mix a
 * function of time and progress, and Mix places it, softens its edges and adds it to what is
 * there, so parts may overlap. Melody turns text into calls of Tone. Loop belongs last, since a
 * part added later could lengthen the sound again.
 */
#include "Kit/Sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <sstream>
#include <stdexcept>

namespace Art
{
namespace
{
constexpr double TURN = 2 * std::numbers::pi;
constexpr double EDGE_SECONDS = 0.003; // every note fades in and out at least this long, or it would click
constexpr double RING_BEATS = 1.5;     // how long a struck note outlasts its beat

size_t SampleAt(double seconds)
{
    // Rounds down, so 0.003 seconds (66.15 samples) gives 66. Times must not be negative.
    return static_cast<size_t>(seconds * Sound::SAMPLE_RATE);
}

/// `progress` runs from 0 to 1 over the note.
double Timbre(Voice voice, double phase, double progress)
{
    const double decay = std::exp(-4.5 * progress);
    switch (voice)
    {
    case Voice::BELL:
        // The overtone carries the decay twice and so dies away sooner than the ground tone.
        return decay * (0.75 * std::sin(phase) + 0.25 * decay * std::sin(3.01 * phase));
    case Voice::PLUCK:
        return decay * (0.65 * std::sin(phase) + decay * (0.25 * std::sin(2 * phase) + 0.1 * std::sin(3 * phase)));
    case Voice::PAD:
        return std::sin(std::numbers::pi * progress) * (0.85 * std::sin(phase) + 0.15 * std::sin(2 * phase));
    case Voice::BRASS:
        break;
    }
    // Brass: the wave bends its own phase, which adds overtones. It rises over the first twelfth
    // of the note and falls over the last quarter.
    return std::min({1.0, progress * 12, (1 - progress) * 4}) * 0.7 * std::sin(phase + 1.4 * std::sin(phase));
}

double Pitch(const std::string& note)
{
    // A letter's place is its distance from C in semitones, with spaces for the black keys: E is
    // 4, F is 5.
    constexpr std::string_view SEMITONES = "C D EF G A B";
    constexpr int CONCERT_A = 57; // semitones above C0
    const size_t letter = note.empty() ? std::string_view::npos : SEMITONES.find(note.front());
    if (letter == std::string_view::npos || note.back() < '0' || note.back() > '9')
        throw std::invalid_argument("'" + note + "' is not a note");
    // A single letter has already failed the digit test, so there is a second character here.
    const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    const int semitone = static_cast<int>(letter) + accidental + 12 * (note.back() - '0');
    // A4 is 9 + 48 = 57 and gives 440 hertz; C5 is 60 and gives about 523.
    return 440 * std::exp2((semitone - CONCERT_A) / 12.0);
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> words;
    std::istringstream stream{std::string(text)};
    for (std::string word; std::getline(stream, word, separator);)
    {
        if (!word.empty())
            words.push_back(word);
    }
    return words;
}
} // namespace

template <class Wave>
Sound& Sound::Mix(double start, double length, Wave wave)
{
    const size_t first = SampleAt(start);
    const size_t count = SampleAt(length);
    m_samples.resize(std::max(m_samples.size(), first + count));
    for (size_t i = 0; i < count; ++i)
    {
        const double time = static_cast<double>(i) / SAMPLE_RATE;
        // The nearer edge decides, so a note shorter than 6 milliseconds never reaches full
        // volume.
        const double edge = std::min({1.0, time / EDGE_SECONDS, (length - time) / EDGE_SECONDS});
        m_samples[first + i] += static_cast<float>(edge * wave(time, time / length));
    }
    return *this;
}

Sound& Sound::Tone(double start, double length, double hertz, Voice voice, double volume)
{
    return Mix(start, length,
               [=](double time, double progress) { return volume * Timbre(voice, TURN * hertz * time, progress); });
}

Sound& Sound::Sweep(double start, double length, double fromHertz, double toHertz, double volume)
{
    return Mix(start, length, [=](double time, double progress) {
        // The phase needs the average pitch so far, which is the pitch at half the progress.
        // Sliding from 200 to 100 hertz, the last sample multiplies by 150, yet the ear hears 100
        // there.
        return volume * (1 - progress) * std::sin(TURN * time * std::lerp(fromHertz, toHertz, progress / 2));
    });
}

Sound& Sound::Noise(double start, double length, double brightness, double volume)
{
    std::minstd_rand random(static_cast<unsigned>(SampleAt(start)) + 1);
    std::uniform_real_distribution<double> white(-1, 1);
    double level = 0;
    return Mix(start, length, [&](double, double progress) {
        // Moves only part of the way to each random value, which dulls the noise; the division
        // below makes up for the lost loudness. Brightness must be above 0.
        level += brightness * (white(random) - level);
        return volume * level / std::sqrt(brightness) * std::exp(-4 * progress);
    });
}

Sound& Sound::Melody(double start, double beat, std::string_view notes, Voice voice, double volume)
{
    const auto words = Split(notes, ' ');
    const double ring = voice == Voice::BELL || voice == Voice::PLUCK ? RING_BEATS : 0;
    for (size_t i = 0; i < words.size(); ++i)
    {
        // A hold was already counted by the note before it; after a rest it stays silent.
        if (words[i] == "-" || words[i] == ".")
            continue;
        size_t beats = 1;
        while (i + beats < words.size() && words[i + beats] == "-")
            ++beats;
        // In "C5 - - D5" the first note holds 3 beats, or 4.5 with a bell, which rings on under
        // the next note.
        for (const auto& note : Split(words[i], '+'))
            Tone(start + beat * static_cast<double>(i), beat * (static_cast<double>(beats) + ring), Pitch(note), voice,
                 volume);
    }
    return *this;
}

Sound& Sound::Loop(double length)
{
    const size_t count = std::max<size_t>(1, SampleAt(length));
    // A long tail wraps more than once: with a count of 100, sample 250 lands on 50.
    for (size_t i = count; i < m_samples.size(); ++i)
        m_samples[i % count] += m_samples[i];
    m_samples.resize(count);
    return *this;
}
} // namespace Art
