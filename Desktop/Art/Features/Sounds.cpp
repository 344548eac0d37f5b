// The music and the sound effects that the stages share.

#include "Kit/Kit.h"

namespace Art
{
namespace
{
/// `count` chips dropping on one another.
Sound Chips(int count, double gap)
{
    Sound sound;
    // Each chip is a short noise and a bell tone that start together, one gap after the chip
    // before. As i * 5 % 4 equals i % 4, the pitches go 2300, 2470, 2640, 2810 and then start
    // over. With a count of 0 the sound stays empty.
    for (int i = 0; i < count; ++i)
        sound.Noise(i * gap, 0.03, 0.9, 0.3).Tone(i * gap, 0.06, 2300 + 170 * (i * 5 % 4), Voice::BELL, 0.3);
    return sound;
}

Sound Tune(double beat, std::string_view notes, Voice voice)
{
    // Returns the Sound by value, so a caller can lay more over the tune, as SoundChest does.
    return Sound().Melody(0, beat, notes, voice, 0.3);
}

/// Four bars of eight beats: a chord and four bass notes to the bar.
Sound Music(double beat, std::string_view tune, std::string_view chords, std::string_view bass)
{
    // The three parts must fill the same 32 beats: 32 steps of tune, 4 chords of 8 beats and 16
    // bass notes of 2. A step too many or too few in a string would shift that part against the
    // loop point.
    return Sound()
        .Melody(0, beat, tune, Voice::PLUCK, 0.22)
        .Melody(0, beat * 8, chords, Voice::PAD, 0.06)
        .Melody(0, beat * 2, bass, Voice::PLUCK, 0.25)
        .Loop(beat * 32);
}

void Describe(Catalog& art)
{
    // At 0.3 to the beat the loop lasts 32 * 0.3 = 9.6.
    art.Audio("MusicLogin",
              Music(0.3, "E5 - G5 B5 A5 - G5 . C5 - E5 G5 E5 - . . F5 - A5 C6 A5 - F5 E5 D5 - G5 F5 D5 - . .",
                    "C4+E4+B4 A3+E4+G4 D4+F4+C5 G3+D4+F4", "C3 E3 G3 E3 A2 C3 E3 C3 D3 F3 A3 F3 G2 B2 D3 B2"));
    art.Audio("MusicPlay", Music(0.38, "A4 - . C5 E5 - . . . . D5 F5 E5 - . . B4 - . D5 F5 - E5 . C5 - B4 G4 A4 - . .",
                                 "A3+C4+G4 D4+F4+A4 G3+B3+F4 A3+C4+E4", "A2 . E3 . D3 . A2 . G2 . D3 . A2 . E3 ."));
    art.Audio("MusicAllin",
              Music(0.16, "E5 . E5 F5 E5 . B4 . E5 . E5 F5 G5 . F5 . E5 . E5 F5 E5 . B4 . C5 . D5 . D#5 . B4 .",
                    "E3+B3 F3+C4 E3+B3 B2+F#3", "E2 E3 E2 E3 F2 F3 F2 F3 E2 E3 E2 E3 B2 B2 B2 B2"));

    art.Audio("SoundButton", Sound().Sweep(0, 0.07, 900, 600));
    art.Audio("SoundSystemBtn", Tune(0.05, "A5 E6", Voice::PLUCK));
    art.Audio("SoundBetButton", Sound().Sweep(0, 0.08, 520, 820));
    art.Audio("SoundChangeBet", Sound().Tone(0, 0.05, 1500, Voice::PLUCK));
    art.Audio("SoundTick", Sound().Tone(0, 0.05, 1900, Voice::BELL).Noise(0, 0.015, 0.8, 0.2));

    // The gap plays no part with a single chip, which starts at 0.
    art.Audio("SoundChip", Chips(1, 0));
    art.Audio("SoundBlind", Chips(2, 0.09));
    art.Audio("SoundBet", Chips(3, 0.06));
    // The last of the ten chips starts at 9 * 0.045 = 0.405.
    art.Audio("SoundMoreChip", Chips(10, 0.045));
    art.Audio("SoundCounting", Chips(12, 0.08));

    art.Audio("SoundDeal", Sound().Noise(0, 0.11, 0.7));
    art.Audio("SoundFlyCard", Sound().Noise(0, 0.25, 0.3, 0.3));
    art.Audio("SoundFold", Sound().Noise(0, 0.2, 0.2).Sweep(0.05, 0.15, 300, 160, 0.2));
    // Two equal knocks: the first ends at 0.08 and the second starts at 0.14, so a pause of 0.06
    // separates them.
    art.Audio("SoundCheck", Sound().Sweep(0, 0.08, 220, 110, 0.7).Sweep(0.14, 0.08, 220, 110, 0.7));
    // The bell enters at 0.5, before the rising sweep ends at 0.6, so that the two run into each
    // other.
    art.Audio("SoundRiverCard", Sound().Sweep(0, 0.6, 200, 900, 0.25).Tone(0.5, 0.7, 1175, Voice::BELL));
    art.Audio("SoundGun", Sound().Noise(0, 0.45, 0.4, 0.8).Sweep(0, 0.25, 160, 45, 0.7));

    art.Audio("SoundSelfTurn", Tune(0.13, "G5 C6 -", Voice::BELL));
    art.Audio("SoundHurryUp", Tune(0.1, "A5 . A5 . A5", Voice::BRASS));
    art.Audio("SoundTimeout", Tune(0.18, "E4 A3 -", Voice::BRASS));
    art.Audio("SoundPiano", Tune(0.09, "C4 E4 G4 C5 E5 G5 - -", Voice::PLUCK));
    art.Audio("SoundChest", Tune(0.06, "G5 B5 D6 G6 B6 - - -", Voice::BELL).Sweep(0, 0.1, 180, 90));

    art.Audio("SoundWinShort", Tune(0.09, "C5 E5 G5 -", Voice::BELL));
    art.Audio("SoundWin", Tune(0.12, "C5 E5 G5 C6 - G5 C6+E6 - - -", Voice::BELL));
    art.Audio("SoundWinner", Tune(0.12, "G4 G4 G4 C5+E5 - - G4 E5+G5 - - - -", Voice::BRASS));
    art.Audio("SoundTie", Tune(0.18, "E5 E5 -", Voice::PLUCK));
    art.Audio("SoundLose", Tune(0.22, "G4 F4 Eb4 C4 -", Voice::PLUCK));
    art.Audio("SoundLucky7", Tune(0.08, "C5 D5 E5 G5 A5 C6 E6+G6 - - - -", Voice::BELL));
    // The chips and the fanfare are matched in length: the 24th chip starts at 23 * 0.07 = 1.61,
    // and the 15 steps of melody end at 15 * 0.12 = 1.8. Changing one calls for a look at the
    // other.
    art.Audio("SoundJackpot",
              Chips(24, 0.07).Melody(0, 0.12, "C5 E5 G5 C6 G5 E5 G5 C6 E6 C6 G5+E6 - - - -", Voice::BRASS, 0.25));
}

const Feature SOUNDS("Sounds", Describe);
} // namespace
} // namespace Art
