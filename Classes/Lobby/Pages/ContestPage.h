#pragma once

#include "Classes/Lobby/Pages/SidePage.h"
#include "Classes/Lobby/Pages/SingleContestUI.h"

class RankWeb;

/// The page that shows the contests side by side.
class ContestPage : public SidePage
{
public:
    ContestPage(std::function<void(const std::string& themeName)> onEnter, std::function<void()> onBack);

    /// Each contest's room must be among the themes, as it is after SelectContests.
    void SetContests(const ContestList& contests, const ThemeList& themes, Vaskor::DateTime now);
    /// Closes the ranking that is open; false if none is.
    bool HideContestInfo();

private:
    /// Opens the contest's ranking on the portal's web site.
    void ShowContestInfo(std::uint32_t rankingId);
    void OnContestInfoClose();

    SingleContestUI::Handlers m_rowHandlers;
    std::vector<SingleContestUI*> m_rows;
    RankWeb* m_rankWeb = nullptr;
};
