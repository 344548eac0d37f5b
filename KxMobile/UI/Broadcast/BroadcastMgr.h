#pragma once

#include "Engine/Nodes/Node.h"

#include <memory>

namespace Kx2
{
class IChatClient;
}

namespace KxMobile
{

class FadeoutLayer;

/// Polls a game's chat channel, and shows the lines that contain a keyword on a band across the screen.
class BroadcastMgr : public Engine::Node
{
public:
    /// The client may be null. The first keywords are the Chinese words for maintenance and repair.
    explicit BroadcastMgr(std::shared_ptr<Kx2::IChatClient> chatClient);

    /// Replaces the keywords by those of a comma-separated list.
    void SetKeyword(const std::string& keywords);
    void Start();
    void Stop();

    void CheckNewMsgArrived();
    /// Dropped unless it contains a keyword. Each sentence gets a line.
    void AddMessage(std::string text);

private:
    std::shared_ptr<Kx2::IChatClient> m_chatClient;
    FadeoutLayer* m_banner;
    std::vector<std::string> m_keywords;
};

} // namespace KxMobile
