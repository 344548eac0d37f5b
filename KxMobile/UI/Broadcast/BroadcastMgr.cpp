/*
 * Fetches chat lines from the client once a second while started, puts a heading before system and
 * admin lines, and encodes them as UTF-8. AddMessage then filters and reformats each text and
 * queues it on the banner, which does its own timing. Stop ends only the polling, so messages
 * already queued are still shown.
 */
#include "KxMobile/UI/Broadcast/BroadcastMgr.h"

#include "Kobaltrix2/Common/IChatClient.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/UI/Broadcast/FadeoutLayer.h"
#include "KxMobile/UI/DisplayFix.h"
#include "Vaskor/Text/Utf8.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace KxMobile
{
namespace
{
constexpr char POLL_TIMER[] = "Poll";
constexpr float POLL_SECONDS = 1;
constexpr float BAND_HEIGHT_SHARE = 0.203F;
constexpr char DEFAULT_KEYWORDS[] = "維護,維修";
constexpr std::string_view FULL_STOP = "。";

// The heading becomes part of the text that is searched for keywords.
std::string Heading(Kx2::ChatType type)
{
    if (type == Kx2::ChatType::SYSTEM)
        return "系統訊息：\n";
    return type == Kx2::ChatType::ADMIN ? "GM公告：\n" : "";
}
} // namespace

BroadcastMgr::BroadcastMgr(std::shared_ptr<Kx2::IChatClient> chatClient) : m_chatClient(std::move(chatClient))
{
    const Engine::Size screen = GetVisibleSize();
    m_banner = add(Engine::makeRef<FadeoutLayer>(static_cast<int>(screen.width),
                                                 static_cast<int>(screen.height * BAND_HEIGHT_SHARE)));
    // The banner needs its band and label before it can take a message.
    m_banner->InitLayer();
    SetKeyword(DEFAULT_KEYWORDS);
}

void BroadcastMgr::SetKeyword(const std::string& keywords)
{
    m_keywords.clear();
    std::istringstream list(keywords);
    for (std::string keyword; std::getline(list, keyword, ',');)
    {
        // An empty keyword would be found in every text. An empty list leaves no keywords, and
        // then every message is dropped.
        if (!keyword.empty())
            m_keywords.push_back(keyword);
    }
}

void BroadcastMgr::Start()
{
    schedule(
        POLL_TIMER, [this](float) { CheckNewMsgArrived(); }, POLL_SECONDS);
}

void BroadcastMgr::Stop()
{
    unschedule(POLL_TIMER);
}

void BroadcastMgr::CheckNewMsgArrived()
{
    if (!m_chatClient)
        return;
    Kx2::ThemeChat line;
    // The size is read once, which bounds the work of one poll even if lines keep coming in; a
    // failed fetch ends it early.
    for (std::size_t left = m_chatClient->GetChatSize(); left > 0 && m_chatClient->GetChatMessage(line); --left)
    {
        if (!line.text.empty())
            AddMessage(Heading(line.chatType) +
                       Vaskor::Utf8::Encode(std::u32string(line.text.begin(), line.text.end())));
    }
}

void BroadcastMgr::AddMessage(std::string text)
{
    const auto occurs = [&](const std::string& keyword) { return text.find(keyword) != std::string::npos; };
    if (std::none_of(m_keywords.begin(), m_keywords.end(), occurs))
        return;

    // The search resumes at the new line break, so text already handled is not scanned again.
    // "A。B。" becomes two lines.
    for (std::size_t at = text.find(FULL_STOP); at != std::string::npos; at = text.find(FULL_STOP, at))
        text.replace(at, FULL_STOP.size(), "\n");
    MultiLanguage::Instance().TranslateCoinUnit(text);
    std::printf("Broadcast: %s\n", text.c_str());
    m_banner->AddMessage(text);
}

} // namespace KxMobile
