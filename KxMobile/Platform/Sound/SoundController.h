#pragma once

#include <map>
#include <mutex>
#include <string>

/// The sound engine under the game's rules: switches for music and effects, ".mp4" names played from ".ogg" files, a
/// bound on loaded effects, and music changes with fades. Engine thread only, but for the two LoaderMap functions.
class SoundController
{
public:
    /// The name that plays nothing.
    static constexpr char SOUND_NULL[] = "SOUNDNULL";
    static constexpr float NORMAL_VOLUME = 0.5F;
    static constexpr float NORMAL_FADE_STEP = 0.01F;

    /// How new music replaces the old.
    enum MusicMode : int
    {
        MUSIC_NOW = 0,
        MUSIC_FADE_IN = 1,
        MUSIC_FADE_OUT_AND_IN = 2,
        MUSIC_PAUSE_OR_PLAY = 3, ///< Pauses music that is playing; otherwise plays the new.
    };

    static SoundController& Instance();

    SoundController();
    ~SoundController();

    /// The effect's id, or 0 when nothing plays. The volume becomes that of all effects.
    unsigned PlaySound(const std::string& name, float volume, bool loop = false);
    unsigned PlaySoundWithNormalVolume(const std::string& name, bool loop = false);
    void StopSound(unsigned id);
    void StopAllSound();
    void ResumeAllSound();
    [[nodiscard]] float GetSoundVolume() const;
    void SetSoundVolume(float volume);
    void SetSoundONOFF(bool on) { m_effectsOn = on; }

    /// Does nothing when that music was the last one started. A fade advances only through SoundControlerProcess.
    void PlayBackGroundMusic(const std::string& name, float volume = NORMAL_VOLUME, MusicMode mode = MUSIC_NOW,
                             float step = NORMAL_FADE_STEP, bool loop = true);
    void StopBackGroundMusic();
    void PauseBackGroundMusic();
    void ResumeBackGroundMusic();
    [[nodiscard]] bool IsBackGroundMusicPlaying() const;
    [[nodiscard]] float GetBackGroundMusicVolume() const;
    void SetBackGroundMusicVolume(float volume);
    /// Music that is switched off plays on in silence.
    void SetBackGroundMusicONOFF(bool on);

    /// Advances a running fade by one frame.
    void SoundControlerProcess();

    /// With keepSome, the most used effects stay in the sound engine, though they are no longer counted.
    void SoundControlerUnloadAllSound(bool keepSome);
    void SoundControlerSingleLoad(const std::string& name);
    void SoundControlerSingleFree(const std::string& name);
    /// Sounds are never read from an archive on this platform.
    void SoundControlerSetZipResource(const std::string& /*archive*/) {}
    void InsertLoaderMap(const std::string& name, unsigned id);
    void EraseLoaderMap(const std::string& name);

private:
    enum class FadeState
    {
        FADING_IN,
        FADING_OUT,
        SWITCHING,
        DONE
    };

    struct Fade
    {
        bool running = false;
        FadeState state = FadeState::DONE;
        std::string file;
        float targetVolume = 0;
        float step = 0;
        bool loop = false;
    };

    void StartMusic(const std::string& file, float volume, bool loop);
    void MusicFadeEffectProcess();
    void SwitchToFadeFile();

    Fade m_fade;
    std::string m_currentMusic;
    bool m_effectsOn = true;
    bool m_musicOn = true;
    bool m_musicStarted = false;
    std::recursive_mutex m_effectsMutex;
    std::map<std::string, unsigned> m_loadedEffects;
    bool m_openSlEsMode;
};
