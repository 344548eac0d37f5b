#pragma once

#include "Classes/Lobby/ContestList.h"
#include "Engine/Labels/Label.h"
#include "Engine/Menus/MenuItem.h"

/// One contest on the contest page: a card, centred on this node, that enters the contest's room, and at its foot a
/// button for the ranking.
class SingleContestUI : public Engine::Node
{
public:
    struct Handlers
    {
        std::function<void(const std::string& themeName)> onEnter;
        std::function<void(std::uint32_t rankingId)> onInfo;
    };

    /// It starts cleared.
    explicit SingleContestUI(Handlers handlers);

    /// A contest that is not running cannot be entered.
    void UpdateInfo(const Kx2::PreRankingInfo& contest, std::uint32_t smallBlind, bool isRunning);
    /// Shows "coming soon", and disables both buttons.
    void ClearInfo();

private:
    void CreateDisplayUnit();
    void SetTexts(const std::string& title, const std::string& blind, const std::string& prizes,
                  const std::string& time);
    void OnContestEnterThemeClick();
    void OnContestInfoButtonClick();
    void OnContestNotOnTimeClick();

    Handlers m_handlers;
    std::uint32_t m_rankingId = 0;
    std::string m_themeName;
    bool m_isRunning = false;

    Engine::MenuItem* m_enterButton = nullptr;
    Engine::MenuItem* m_infoButton = nullptr;
    Engine::Label* m_title = nullptr;
    Engine::Label* m_blind = nullptr;
    Engine::Label* m_prizes = nullptr;
    Engine::Label* m_time = nullptr;
};
