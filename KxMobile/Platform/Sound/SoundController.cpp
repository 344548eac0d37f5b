/*
 * Plays effects and one piece of background music through the engine's sound service. Effects are
 * recorded by file when played, so that they can be unloaded in bulk. Music either starts at once
 * or is noted as a fade, which then advances one step at each call of SoundControlerProcess;
 * without regular calls a fade never moves. Switching music off mutes it rather than stopping it.
 */
#include "KxMobile/Platform/Sound/SoundController.h"

#include "Engine/Services/SoundEngine.h"
#include "KxMobile/Platform/Java/ShellServices.h"
#include "Vaskor/Singleton.h"

#include <algorithm>
#include <array>

namespace
{

/// OpenSL ES runs out of players when many more effects than this are loaded.
constexpr std::size_t MAX_LOADED_EFFECTS = 10;
// Parts of file names, matched anywhere in the name and with regard to case: "SoundSelfTurn.ogg"
// does not match "SEL".
constexpr std::array MOST_USED_EFFECTS{"MOT10", "MOT09", "SEL"};

Engine::SoundEngine& Sound()
{
    return Engine::SoundEngine::instance();
}

// A name without ".mp4" comes back unchanged, so converting twice does no harm.
std::string FileOf(std::string name)
{
    constexpr std::string_view NAMED = ".mp4";
    if (const auto at = name.find(NAMED); at != std::string::npos)
        name.replace(at, NAMED.size(), ".ogg");
    return name;
}

bool IsMostUsed(const std::string& file)
{
    return std::any_of(MOST_USED_EFFECTS.begin(), MOST_USED_EFFECTS.end(),
                       [&](const char* part) { return file.find(part) != std::string::npos; });
}

} // namespace

SoundController& SoundController::Instance()
{
    return *Vaskor::Singleton<SoundController>::Instance();
}

SoundController::SoundController() : m_openSlEsMode(KxMobile::Java::GetIsOpenSLESModeFromJAVA())
{
    Sound().setEffectsVolume(NORMAL_VOLUME);
}

SoundController::~SoundController()
{
    Sound().end();
}

// Returns 0 without playing when effects are off or the name is SOUND_NULL. The volume is set for
// the engine's effects as a whole and stays, so PlaySoundWithNormalVolume later uses whatever was
// set last.
unsigned SoundController::PlaySound(const std::string& name, float volume, bool loop)
{
    if (!m_effectsOn || name == SOUND_NULL)
        return 0;

    Sound().setEffectsVolume(volume);
    // SoundControlerUnloadAllSound and InsertLoaderMap lock this mutex again while it is held
    // here, so it has to be a recursive one.
    const std::scoped_lock lock(m_effectsMutex);
    // Makes room before the new effect is loaded, or that one would be unloaded as well. With
    // eleven files recorded, the next effect clears them all first; with ten it does not.
    if (m_openSlEsMode && m_loadedEffects.size() > MAX_LOADED_EFFECTS)
        SoundControlerUnloadAllSound(false);
    const unsigned id = Sound().playEffect(FileOf(name), loop);
    InsertLoaderMap(name, id);
    return id;
}

unsigned SoundController::PlaySoundWithNormalVolume(const std::string& name, bool loop)
{
    return PlaySound(name, GetSoundVolume(), loop);
}

void SoundController::StopSound(unsigned id)
{
    Sound().stopEffect(id);
}

void SoundController::StopAllSound()
{
    Sound().stopAllEffects();
}

void SoundController::ResumeAllSound()
{
    Sound().resumeAllEffects();
}

float SoundController::GetSoundVolume() const
{
    return Sound().getEffectsVolume();
}

void SoundController::SetSoundVolume(float volume)
{
    Sound().setEffectsVolume(volume);
}

void SoundController::SoundControlerUnloadAllSound(bool keepSome)
{
    const std::scoped_lock lock(m_effectsMutex);
    for (const auto& [file, id] : m_loadedEffects)
    {
        if (!keepSome || !IsMostUsed(file))
            Sound().unloadEffect(file);
    }
    m_loadedEffects.clear();
}

void SoundController::SoundControlerSingleLoad(const std::string& name)
{
    // Not recorded as loaded: a preloaded file counts towards the limit only once it has been
    // played.
    Sound().preloadEffect(FileOf(name));
}

void SoundController::SoundControlerSingleFree(const std::string& name)
{
    Sound().unloadEffect(FileOf(name));
    EraseLoaderMap(name);
}

void SoundController::InsertLoaderMap(const std::string& name, unsigned id)
{
    const std::scoped_lock lock(m_effectsMutex);
    m_loadedEffects.emplace(FileOf(name), id);
}

void SoundController::EraseLoaderMap(const std::string& name)
{
    const std::scoped_lock lock(m_effectsMutex);
    m_loadedEffects.erase(FileOf(name));
}

void SoundController::PlayBackGroundMusic(const std::string& name, float volume, MusicMode mode, float step, bool loop)
{
    const std::string file = FileOf(name);
    // The track already current is left alone, and the volume and mode of the new request are
    // ignored with it.
    if (file == SOUND_NULL || file == m_currentMusic)
        return;
    m_currentMusic = file;
    m_musicStarted = true;

    if (mode == MUSIC_FADE_IN || mode == MUSIC_FADE_OUT_AND_IN)
    {
        // Only notes the fade. A plain fade-in skips the fading out and replaces the old track at
        // the next process call.
        m_fade = {true, mode == MUSIC_FADE_IN ? FadeState::SWITCHING : FadeState::FADING_OUT, file, volume, step, loop};
    }
    else if (mode == MUSIC_NOW)
    {
        StartMusic(file, volume, loop);
        // Cancels a fade under way, which would otherwise go on to replace this track with its
        // own.
        m_fade.running = false;
    }
    else if (Sound().isMusicPlaying())
    {
        Sound().setMusicVolume(volume);
        Sound().pauseMusic();
    }
    else
    {
        StartMusic(file, volume, loop);
    }
}

void SoundController::StartMusic(const std::string& file, float volume, bool loop)
{
    // The volume comes first, or music that is switched off would be heard for a moment.
    Sound().setMusicVolume(m_musicOn ? volume : 0);
    Sound().playMusic(file, loop);
}

void SoundController::StopBackGroundMusic()
{
    Sound().stopMusic();
    // Forgetting the name lets the same track be started again.
    m_currentMusic.clear();
    m_musicStarted = false;
}

void SoundController::PauseBackGroundMusic()
{
    Sound().pauseMusic();
}

void SoundController::ResumeBackGroundMusic()
{
    Sound().resumeMusic();
}

bool SoundController::IsBackGroundMusicPlaying() const
{
    return Sound().isMusicPlaying();
}

float SoundController::GetBackGroundMusicVolume() const
{
    return Sound().getMusicVolume();
}

void SoundController::SetBackGroundMusicVolume(float volume)
{
    Sound().setMusicVolume(volume);
}

void SoundController::SetBackGroundMusicONOFF(bool on)
{
    m_musicOn = on;
    // The track goes on silently, so switching music on again needs only the volume. After
    // StopBackGroundMusic there is nothing to make audible, and the volume is left as it is.
    if (!on)
        Sound().setMusicVolume(0);
    else if (m_musicStarted)
        Sound().setMusicVolume(NORMAL_VOLUME);
}

void SoundController::SoundControlerProcess()
{
    // A fade rests while music is off, as its steps would raise the volume again. It resumes from
    // the same state later.
    if (m_fade.running && m_musicOn)
        MusicFadeEffectProcess();
}

void SoundController::MusicFadeEffectProcess()
{
    // Read before the step, so each state acts on the volume the previous call left. From 1.0 with
    // a step of 0.25, four calls reach 0 and the fifth switches tracks.
    const float volume = Sound().getMusicVolume();
    switch (m_fade.state)
    {
    case FadeState::FADING_OUT:
        if (volume > 0)
            Sound().setMusicVolume(std::max(volume - m_fade.step, 0.0F));
        else
            SwitchToFadeFile();
        break;
    case FadeState::SWITCHING:
        SwitchToFadeFile();
        break;
    case FadeState::FADING_IN:
        // Capped at the target. The state changes one call after the target is reached, because
        // the comparison uses the volume from before this step.
        Sound().setMusicVolume(std::min(volume + m_fade.step, m_fade.targetVolume));
        if (volume >= m_fade.targetVolume)
            m_fade.state = FadeState::DONE;
        break;
    case FadeState::DONE:
        m_fade.running = false;
        break;
    }
}

void SoundController::SwitchToFadeFile()
{
    Sound().stopMusic();
    // Starts silent, so that the fade-in climbs from zero to the target volume.
    StartMusic(m_fade.file, 0, m_fade.loop);
    m_fade.state = FadeState::FADING_IN;
}
