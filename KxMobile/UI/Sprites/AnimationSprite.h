#pragma once

#include "Engine/Input/TouchDelegate.h"
#include "Engine/Nodes/Sprite.h"

#include <optional>
#include <set>

namespace KxMobile
{

class AnimationSprite;

class AnimationSpriteCallbacks
{
public:
    virtual ~AnimationSpriteCallbacks() = default;

    virtual void OnAnimationTapped(AnimationSprite* /*sender*/) {}
    virtual void OnAnimationEnd(AnimationSprite* /*sender*/) {}
};

/// Plays a list of pictures, each at a position of its own, and reports taps on the one that is showing.
class AnimationSprite : public Engine::Node, public Engine::TouchDelegate
{
public:
    [[nodiscard]] static Engine::Ref<AnimationSprite> create();

    // A missing picture is left out.
    void AddImageFrameWithName(const std::string& file, Engine::Point position);
    void AddImageFrameWithPlist(const std::string& frameName, const std::string& sheet, Engine::Point position);
    /// Stops, forgets the pictures, and drops their sheets from the shared frame cache.
    void CleanImageFrame(bool removeSprite);

    /// 24 at first. It takes effect at the next start.
    void SetAnimationFps(float framesPerSecond) { m_framesPerSecond = framesPerSecond; }
    /// Not owned; set null before it dies.
    void SetCallbacksDelegate(AnimationSpriteCallbacks* receiver) { m_receiver = receiver; }

    void StartAnimation() { Start(1); }
    void StartAnimationWithCount(int passes) { Start(passes); }
    void StartAnimationForever() { Start(std::nullopt); }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const Engine::Touch& touch) override;
    void onTouchEnded(const Engine::Touch& touch) override;

private:
    struct Frame
    {
        Engine::Ref<Engine::SpriteFrame> picture;
        Engine::Point position;
    };

    void AddFrame(const Engine::Ref<Engine::SpriteFrame>& picture, Engine::Point position);
    void Start(std::optional<int> passes);
    void ShowNextFrame();
    [[nodiscard]] bool IsOnPicture(const Engine::Touch& touch) const;

    std::vector<Frame> m_frames;
    std::set<std::string> m_sheets;
    Engine::Ref<Engine::Sprite> m_sprite;
    AnimationSpriteCallbacks* m_receiver = nullptr;
    float m_framesPerSecond = 24;
    std::size_t m_next = 0;
    /// Nothing while it plays for ever.
    std::optional<int> m_passesLeft;
};

} // namespace KxMobile
