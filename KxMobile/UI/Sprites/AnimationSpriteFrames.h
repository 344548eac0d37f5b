#pragma once

#include "Engine/Nodes/Sprite.h"

#include <optional>

/// Plays numbered frames of a sheet. The sheet is in the shared frame cache only for the moments in which it is read.
class AnimationSpriteFrames : public Engine::Node
{
public:
    enum class PLAY_MODE
    {
        ONE_ANIMATION = 0,
        /// Counts the frames for GetCurrentIndex(), and always holds the last one.
        FRAME_BY_FRAME = 1,
    };

    [[nodiscard]] static Engine::Ref<AnimationSpriteFrames> create();

    /// Names the sheet. The sheet names its own picture, so the second name is only for the reader.
    void LoadSpriteFramesWithFile(const std::string& sheet, const std::string& picture);
    /// Appends the names that a pattern such as "Slot%d.png" gives from `first` up or down to `last`.
    void AddSpriteFrames(const std::string& pattern, int first, int last);
    void ClearSpriteFrames() { m_names.clear(); }
    /// Drops the sheet from the shared frame cache.
    void RemoveSpriteFrames();

    /// Shows one frame at once.
    void PreShowSprite(const std::string& name);
    /// `position` and `anchor` are those of the sprite within this node. Times are in seconds; `pause` follows each
    /// round.
    void PlayAnimation(PLAY_MODE mode, int framesPerSecond, Engine::Point position, Engine::Point anchor,
                       float startDelay, bool loop, float pause, bool removeWhenDone);
    void StopAnimation();
    /// The next frame to show, which is how many have been shown in this round.
    [[nodiscard]] int GetCurrentIndex() const { return static_cast<int>(m_index); }

private:
    void StartWhenDue();
    void PlayAsOneAnimation();
    void StepFrame();
    void OnAnimationEnd();
    [[nodiscard]] std::vector<Engine::Ref<Engine::SpriteFrame>> ReadFrames(const std::vector<std::string>& names);
    void ShowFrame(const Engine::Ref<Engine::SpriteFrame>& frame);

    std::string m_sheet;
    std::vector<std::string> m_names;
    Engine::Ref<Engine::Sprite> m_sprite;
    Engine::Point m_spritePosition;
    Engine::Point m_spriteAnchor{0.5, 0.5};

    PLAY_MODE m_mode = PLAY_MODE::ONE_ANIMATION;
    float m_frameSeconds = 0;
    float m_startDelay = 0;
    bool m_loops = false;
    float m_pause = 0;
    bool m_removesWhenDone = false;

    std::size_t m_index = 0;
    std::uint32_t m_startTick = 0;
    std::optional<std::uint32_t> m_pauseTick;
};
