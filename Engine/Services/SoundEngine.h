#pragma once

#include <memory>
#include <string>

namespace Engine
{

/// One music track and any number of short effects, from files looked up through Files. The device is opened on first
/// need; without one, all is silent. A missing or corrupt file is logged once and plays nothing. Volumes run from 0 to
/// 1. Engine thread only.
class SoundEngine
{
public:
    /// Names one playing of an effect; 0 is none.
    using EffectId = unsigned;

    static SoundEngine& instance();
    ~SoundEngine();

    /// Stops and unloads everything and closes the device. Later calls open it again.
    void end();

    void playMusic(const std::string& file, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// False while paused.
    [[nodiscard]] bool isMusicPlaying() const;
    [[nodiscard]] float getMusicVolume() const { return m_musicVolume; }
    void setMusicVolume(float volume);

    /// Loads the effect when it is not loaded yet.
    EffectId playEffect(const std::string& file, bool loop = false);
    void stopEffect(EffectId id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    [[nodiscard]] bool isEffectPlaying(EffectId id) const;
    [[nodiscard]] float getEffectsVolume() const { return m_effectsVolume; }
    /// Also changes the effects that are playing.
    void setEffectsVolume(float volume);

    void preloadEffect(const std::string& file);
    /// Also silences it where it is playing.
    void unloadEffect(const std::string& file);
    [[nodiscard]] bool isEffectLoaded(const std::string& file) const;

private:
    struct Device;

    SoundEngine();
    /// Null when there is no device.
    Device* openDevice();

    std::unique_ptr<Device> m_device;
    bool m_deviceMissing = false;
    float m_musicVolume = 1;
    float m_effectsVolume = 1;
    EffectId m_lastEffect = 0;
};

} // namespace Engine
