/*
 * Plays a short written tone through SDL's dummy driver, so no sound hardware is needed. The
 * engine is a single shared instance, so each test ends it to let the next one open the device
 * afresh.
 */
#include "Engine/Services/SoundEngine.h"

#include "Tests/Support/Engine/EngineFixture.h"

#include <gmock/gmock.h>

#include <cstdlib>

using namespace Engine;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

struct Sound : Testing::EngineFixture
{
    SoundEngine& sound = SoundEngine::instance();

    Sound()
    {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // 4,096 bytes of 8-bit mono at 8,000 samples a second.
        WriteFile("tone.wav",
                  "RIFF\x24\x10\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\0\x10\0\0"s +
                      std::string(4096, '\x70'));
    }
    ~Sound() override { sound.end(); }
};

// Both plays use the same file, and stopping the first frees its channel for the second. The old
// id must then match nothing, or its second stop would silence the wrong effect. Unloading a file
// stops what still plays from it.
TEST_F(Sound, StaleIdDoesNotStopTheEffectThatTookItsChannel)
{
    const auto first = sound.playEffect("tone.wav", true);
    sound.stopEffect(first);
    const auto second = sound.playEffect("tone.wav", true);
    sound.stopEffect(first);
    EXPECT_FALSE(sound.isEffectPlaying(first));
    EXPECT_TRUE(sound.isEffectPlaying(second));

    sound.unloadEffect("tone.wav");
    EXPECT_FALSE(sound.isEffectPlaying(second));
}

TEST_F(Sound, MusicPausesResumesAndStops)
{
    sound.playMusic("tone.wav", true);
    sound.pauseMusic();
    EXPECT_FALSE(sound.isMusicPlaying());
    sound.resumeMusic();
    EXPECT_TRUE(sound.isMusicPlaying());
    sound.stopMusic();
    // Resuming after a stop must not bring the music back, unlike after a pause.
    sound.resumeMusic();
    EXPECT_FALSE(sound.isMusicPlaying());
}

TEST_F(Sound, BadFilesAreSilentAndLoggedOnce)
{
    WriteFile("corrupt.ogg", "OggS and no more");
    // The second round fails in the same way but adds no log line, so two files give two lines.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        EXPECT_EQ(sound.playEffect("corrupt.ogg"), 0U);
        sound.playMusic("absent.ogg", true);
        EXPECT_FALSE(sound.isMusicPlaying());
    }
    EXPECT_THAT(LogLines(), ElementsAre(HasSubstr("corrupt.ogg"), HasSubstr("absent.ogg")));
}

TEST_F(Sound, WithoutADeviceAllIsSilentAndVolumesAreKept)
{
    // Replaces the driver set in the constructor, which works because no device is opened before
    // the first sound. Music and effect both fail, but share one log line.
    setenv("SDL_AUDIODRIVER", "none such", 1);
    sound.setMusicVolume(0.5F);
    sound.playMusic("tone.wav", true);
    EXPECT_EQ(sound.playEffect("tone.wav"), 0U);
    EXPECT_FALSE(sound.isMusicPlaying());
    EXPECT_EQ(sound.getMusicVolume(), 0.5F);
    EXPECT_THAT(LogLines(), ElementsAre(HasSubstr("No sound device")));
}

} // namespace
