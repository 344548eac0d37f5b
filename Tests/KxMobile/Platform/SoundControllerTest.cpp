/*
 * Drives the sound controller against the real sound engine, with SDL's dummy audio driver and a
 * faked Java side that supplies the device model and API level. Effects are checked by what the
 * engine has loaded or is playing, music by the controller's own volume and playing state. The
 * engine is a shared instance, so loaded effects are not tied to one controller.
 */
#include "KxMobile/Platform/Sound/SoundController.h"

#include "Engine/Services/Files.h"
#include "Engine/Services/SoundEngine.h"
#include "Tests/Support/Java/FakeJavaBridge.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

class Sound : public testing::Test
{
protected:
    Sound()
    {
        // SDL's dummy driver needs no audio hardware, and the final 1 overwrites a driver already
        // set in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Engine::Files::setResourceFolder(ART_FOLDER);
    }

    Support::FakeJavaBridge java;
    Engine::SoundEngine& engine = Engine::SoundEngine::instance();
};

TEST_F(Sound, AnEffectPlaysFromItsOggFileUnlessSilenced)
{
    SoundController sound;
    EXPECT_EQ(sound.PlaySound("SOUNDNULL", 1), 0U);
    sound.SetSoundONOFF(false);
    // The id 0 means that nothing was started. Both refused calls ask for volume 1, yet the volume
    // stays at 0.5.
    EXPECT_EQ(sound.PlaySound("SoundWin.mp4", 1), 0U);
    EXPECT_EQ(sound.GetSoundVolume(), 0.5F);

    sound.SetSoundONOFF(true);
    const unsigned id = sound.PlaySound("SoundWin.mp4", 0.25F, true);
    EXPECT_TRUE(engine.isEffectPlaying(id));
    EXPECT_EQ(sound.GetSoundVolume(), 0.25F);
    sound.StopSound(id);
    EXPECT_FALSE(engine.isEffectPlaying(id));

    // Callers pass .mp4 names, but the engine knows the effect by its .ogg name, and freeing
    // translates the name in the same way.
    EXPECT_TRUE(engine.isEffectLoaded("SoundWin.ogg"));
    sound.SoundControlerSingleFree("SoundWin.mp4");
    EXPECT_FALSE(engine.isEffectLoaded("SoundWin.ogg"));
}

TEST_F(Sound, OnlyAnOpenSlEsDeviceUnloadsBeforeTheTwelfthEffect)
{
    const struct
    {
        std::string model;
        int apiLevel;
        bool unloads;
    } devices[] = {{"Any", 20, false}, {"Any", 21, true}, {"GT-I9100", 10, true}};

    for (const auto& device : devices)
    {
        // The answers have to be in place before the controller is built, so each device gets a
        // controller of its own.
        java.Answer("getDeviceModel", device.model);
        java.Answer("GetAndroidSDKVersionWithJava", device.apiLevel);
        SoundController sound;
        // These are eleven effects, which must stay loaded together. The twelfth, SoundWin,
        // decides whether the earlier ones are dropped; it must itself be loaded in either case.
        for (const std::string name :
             {"Bet", "Blind", "Button", "Check", "Chest", "Chip", "Deal", "Fold", "Gun", "Tick", "Tie"})
            sound.PlaySoundWithNormalVolume("Sound" + name + ".mp4");
        EXPECT_TRUE(engine.isEffectLoaded("SoundBet.ogg"));

        sound.PlaySoundWithNormalVolume("SoundWin.mp4");
        EXPECT_EQ(engine.isEffectLoaded("SoundBet.ogg"), !device.unloads) << device.model << device.apiLevel;
        EXPECT_TRUE(engine.isEffectLoaded("SoundWin.ogg"));
    }
}

TEST_F(Sound, TheSameMusicStartsOnceUntilItIsStopped)
{
    SoundController sound;
    sound.PlayBackGroundMusic("MusicPlay.mp4");
    sound.PauseBackGroundMusic();
    // Asking for the same music again neither restarts nor resumes it, so it is still paused.
    // After a stop the same name starts afresh.
    sound.PlayBackGroundMusic("MusicPlay.mp4");
    EXPECT_FALSE(sound.IsBackGroundMusicPlaying());

    sound.StopBackGroundMusic();
    sound.PlayBackGroundMusic("MusicPlay.mp4");
    EXPECT_TRUE(sound.IsBackGroundMusicPlaying());
}

TEST_F(Sound, MusicThatIsOffPlaysInSilence)
{
    SoundController sound;
    sound.SetBackGroundMusicONOFF(false);
    sound.SetBackGroundMusicONOFF(true);
    EXPECT_EQ(sound.GetBackGroundMusicVolume(), 0) << "nothing was started yet";

    sound.SetBackGroundMusicONOFF(false);
    sound.PlayBackGroundMusic("MusicPlay.mp4", 0.8F);
    EXPECT_TRUE(sound.IsBackGroundMusicPlaying());
    EXPECT_EQ(sound.GetBackGroundMusicVolume(), 0);
    sound.SetBackGroundMusicONOFF(true);
    // Switching music on again gives 0.5, not the 0.8 that was asked for while it was off.
    EXPECT_EQ(sound.GetBackGroundMusicVolume(), 0.5F);
}

TEST_F(Sound, AFadeGoesDownSwitchesAndComesUpToItsTarget)
{
    SoundController sound;
    sound.PlayBackGroundMusic("MusicPlay.mp4");
    sound.PauseBackGroundMusic();
    sound.PlayBackGroundMusic("MusicAllin.mp4", 0.375F, SoundController::MUSIC_FADE_OUT_AND_IN, 0.25F);

    // The volume falls from 0.5 by 0.25 a call, spends one more call at 0, then rises. The last
    // step would reach 0.5 and is held at the target 0.375. These fractions are exact in binary,
    // so comparing floats with EXPECT_EQ works.
    for (const float volume : {0.25F, 0.0F, 0.0F, 0.25F, 0.375F, 0.375F, 0.375F})
    {
        sound.SoundControlerProcess();
        EXPECT_EQ(sound.GetBackGroundMusicVolume(), volume);
    }
    EXPECT_TRUE(sound.IsBackGroundMusicPlaying());
}

} // namespace
