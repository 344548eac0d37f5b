#pragma once

#include "Engine/Labels/Label.h"
#include "KxMobile/Lobby/Activity/Marquee/ActivityMessage.h"

#include <optional>

namespace KxMobile
{

/// The marquee: plays the messages of ActivityMessage, one at a time, near the top of the screen. A message that is cut
/// short goes back into the queue.
class ActivityMessageView : public Engine::Node
{
public:
    [[nodiscard]] static Engine::Ref<ActivityMessageView> create();
    ~ActivityMessageView() override;

    void visit() override;

private:
    ActivityMessageView();
    void Play(const ActivityMessageEntry& entry);
    void Run(const Engine::Ref<Engine::Action>& action);
    /// Whether there was a message to give back.
    bool GiveBack();

    std::optional<ActivityMessageEntry> m_entry;
    Engine::Sprite* m_background;
    Engine::Sprite* m_icon;
    Engine::Label* m_title;
    Engine::Label* m_text;
};

} // namespace KxMobile
