/*
 * Plays music and effects through SDL_mixer. The device is opened by the first call that plays or
 * preloads; until then the other calls leave the mixer alone, though volumes are remembered and
 * applied on opening. Effects are loaded once per file and kept, and each play gets a new id,
 * noted on its channel, by which it can be stopped or queried. end() closes everything, and a
 * later play opens it again.
 */
#include "Engine/Services/SoundEngine.h"

#include "Engine/Services/Files.h"
#include "Engine/Services/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

namespace Engine
{
namespace
{

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int EFFECT_CHANNELS = 32;
constexpr int ALL_CHANNELS = -1;
constexpr int ANY_CHANNEL = -1;
constexpr int FOR_EVER = -1;

int mixerVolume(float volume)
{
    // 0.5 gives 64, as SDL_mixer's full volume is 128.
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

} // namespace

/// The open mixer and all that is loaded into it.
struct SoundEngine::Device
{
    using Effect = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
    std::map<std::string, Effect> effects;
    /// What each channel was last given to play.
    std::array<EffectId, EFFECT_CHANNELS> channels{};
    // Files already logged as bad, so that an effect played again and again logs once.
    std::set<std::string> reportedFiles;

    ~Device()
    {
        // Music and effects are freed by hand, because the members' own destructors run after this
        // body, when the mixer is already closed.
        stopMusic();
        effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void stopMusic()
    {
        Mix_HaltMusic();
        music.reset();
    }

    Mix_Chunk* load(const std::string& file)
    {
        // A failed load is not kept, so the next call tries the file again.
        if (const auto found = effects.find(file); found != effects.end())
            return found->second.get();
        Mix_Chunk* const chunk = Mix_LoadWAV(Files::fullPath(file).c_str());
        if (chunk)
            effects.emplace(file, Effect(chunk, Mix_FreeChunk));
        else
            reportBadFile(file);
        return chunk;
    }

    void reportBadFile(const std::string& file)
    {
        if (reportedFiles.insert(file).second)
            log("Cannot play %s: %s", file.c_str(), Mix_GetError());
    }

    [[nodiscard]] std::optional<int> channelOf(EffectId id) const
    {
        // Unused channels hold 0, so id 0 must not match one. An id is found until its channel is
        // given to another effect, even after its sound has ended, so isEffectPlaying() asks the
        // mixer too.
        const auto* const found = std::find(channels.begin(), channels.end(), id);
        return id == 0 || found == channels.end() ? std::nullopt : std::optional<int>(found - channels.begin());
    }
};

SoundEngine& SoundEngine::instance()
{
    // Never destroyed, so that an owner that is may still call end().
    static auto* const engine = new SoundEngine;
    return *engine;
}

SoundEngine::SoundEngine() = default;
SoundEngine::~SoundEngine() = default;

void SoundEngine::end()
{
    m_device.reset();
    m_deviceMissing = false;
}

SoundEngine::Device* SoundEngine::openDevice()
{
    // A failed opening is remembered until end(), so that it is neither retried nor logged at each
    // sound.
    if (m_device || m_deviceMissing)
        return m_device.get();

    // The signals belong to the program that loaded us.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES) != 0)
    {
        log("No sound device, so there will be no sound: %s", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_deviceMissing = true;
        return nullptr;
    }
    // Created only once the mixer is open, because its destructor closes it. The setters below
    // reach the mixer only when m_device is set, and the effects volume needs the channels
    // allocated.
    m_device = std::make_unique<Device>();
    Mix_AllocateChannels(EFFECT_CHANNELS);
    setMusicVolume(m_musicVolume);
    setEffectsVolume(m_effectsVolume);
    return m_device.get();
}

void SoundEngine::playMusic(const std::string& file, bool loop)
{
    Device* const device = openDevice();
    if (!device)
        return;
    // The old music stops even when the new file turns out to be bad.
    device->stopMusic();
    device->music.reset(Mix_LoadMUS(Files::fullPath(file).c_str()));
    if (!device->music || Mix_PlayMusic(device->music.get(), loop ? FOR_EVER : 1) != 0)
        device->reportBadFile(file);
}

void SoundEngine::stopMusic()
{
    if (m_device)
        m_device->stopMusic();
}

void SoundEngine::pauseMusic()
{
    if (m_device)
        Mix_PauseMusic();
}

void SoundEngine::resumeMusic()
{
    if (m_device)
        Mix_ResumeMusic();
}

bool SoundEngine::isMusicPlaying() const
{
    // SDL_mixer counts paused music as playing, hence the second check.
    return m_device && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

void SoundEngine::setMusicVolume(float volume)
{
    m_musicVolume = std::clamp(volume, 0.0F, 1.0F);
    if (m_device)
        Mix_VolumeMusic(mixerVolume(m_musicVolume));
}

SoundEngine::EffectId SoundEngine::playEffect(const std::string& file, bool loop)
{
    Device* const device = openDevice();
    Mix_Chunk* const chunk = device ? device->load(file) : nullptr;
    // With all 32 channels busy this gives -1, and the caller gets id 0, which channelOf() matches
    // to no channel.
    const int channel = chunk ? Mix_PlayChannel(ANY_CHANNEL, chunk, loop ? FOR_EVER : 0) : -1;
    if (channel < 0)
        return 0;
    // Replaces the id of whatever used the channel before, so that the stale id cannot stop the
    // new sound.
    device->channels.at(static_cast<std::size_t>(channel)) = ++m_lastEffect;
    return m_lastEffect;
}

void SoundEngine::stopEffect(EffectId id)
{
    if (const auto channel = m_device ? m_device->channelOf(id) : std::nullopt)
        Mix_HaltChannel(*channel);
}

void SoundEngine::stopAllEffects()
{
    if (m_device)
        Mix_HaltChannel(ALL_CHANNELS);
}

void SoundEngine::resumeAllEffects()
{
    if (m_device)
        Mix_Resume(ALL_CHANNELS);
}

void SoundEngine::pauseAllEffects()
{
    if (m_device)
        Mix_Pause(ALL_CHANNELS);
}

bool SoundEngine::isEffectPlaying(EffectId id) const
{
    const auto channel = m_device ? m_device->channelOf(id) : std::nullopt;
    return channel && Mix_Playing(*channel) != 0 && Mix_Paused(*channel) == 0;
}

void SoundEngine::setEffectsVolume(float volume)
{
    m_effectsVolume = std::clamp(volume, 0.0F, 1.0F);
    if (m_device)
        Mix_Volume(ALL_CHANNELS, mixerVolume(m_effectsVolume));
}

void SoundEngine::preloadEffect(const std::string& file)
{
    if (Device* const device = openDevice())
        device->load(file);
}

void SoundEngine::unloadEffect(const std::string& file)
{
    // Erasing frees the chunk, and SDL_mixer halts any channel still playing it.
    if (m_device)
        m_device->effects.erase(file);
}

bool SoundEngine::isEffectLoaded(const std::string& file) const
{
    return m_device && m_device->effects.contains(file);
}

} // namespace Engine
