/*
 * Spreads one card per contest evenly across the page and opens a web view with the ranking of a
 * chosen one. The cards share one pair of handlers: entering goes straight to the owner's
 * callback, while a request for the ranking comes back to ShowContestInfo with the contest's id.
 * The web view stays in m_rankWeb until its close callback removes it.
 */
#include "Classes/Lobby/Pages/ContestPage.h"

#include "Kobaltrix2/UserClient/Models/PassMessage/PassMessageModel.h"
#include "Kobaltrix2/UserClient/Models/PokerServiceManager.h"
#include "KxMobile/Lobby/Contest/RankWeb.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/UI/DisplayFix.h"
#include "Vaskor/Text/TextEncoding.h"

using namespace KxMobile;

namespace
{

constexpr float CHINESE_TITLE_FONT_SIZE = 42;
constexpr float TITLE_FONT_SIZE = 40;
constexpr int RANK_WEB_Z = 1;

} // namespace

ContestPage::ContestPage(std::function<void(const std::string&)> onEnter, std::function<void()> onBack)
    : SidePage("ContestTitle.png", LocalizedText("STRING_TOURNEY_GAME"),
               MultiLanguage::Instance().IsChineseLanguage() ? CHINESE_TITLE_FONT_SIZE : TITLE_FONT_SIZE,
               std::move(onBack)),
      m_rowHandlers{std::move(onEnter), [this](std::uint32_t rankingId) { ShowContestInfo(rankingId); }}
{
}

void ContestPage::SetContests(const ContestList& contests, const ThemeList& themes, Vaskor::DateTime now)
{
    // Cards are reused between calls, and just the difference in number is added or removed.
    while (m_rows.size() < contests.size())
        m_rows.push_back(add(Engine::makeRef<SingleContestUI>(m_rowHandlers)));
    for (; m_rows.size() > contests.size(); m_rows.pop_back())
        removeChild(m_rows.back());

    for (std::size_t index = 0; index < contests.size(); ++index)
    {
        const Kx2::PreRankingInfo& contest = contests[index];
        // The middle of the card's equal share of the width: two contests stand at 0.25 and 0.75,
        // a single one at 0.5.
        const float x = (static_cast<float>(index) + 0.5F) / static_cast<float>(contests.size());
        m_rows[index]->setPosition(DisplayFix::Percent({x, 0.5}));
        // FindTheme gives null for an unknown name, so this dereference rests on the precondition
        // in the header.
        m_rows[index]->UpdateInfo(contest, FindTheme(themes, contest.themeName)->smallBlind,
                                  IsContestRunning(contest, now));
    }
}

void ContestPage::ShowContestInfo(std::uint32_t rankingId)
{
    // The contest is looked up afresh by its id. If that fails, a ranking already open stays open.
    const auto model = Kx2::PokerServiceManager::Instance()->GetPassMessageModel();
    Kx2::PreRankingInfo contest;
    if (!model || !model->GetPreRankingInfo(rankingId, contest))
        return;
    HideContestInfo();
    m_rankWeb = add(
        RankWeb::Create("ContestInfoWeb.png", GetContestRankAddress(contest), Vaskor::NarrowString(contest.info.name)),
        RANK_WEB_Z);
    m_rankWeb->SetCloseCallback([this] { OnContestInfoClose(); });
    m_rankWeb->ShowObject();
}

bool ContestPage::HideContestInfo()
{
    if (!m_rankWeb)
        return false;
    m_rankWeb->HideObject();
    return true;
}

void ContestPage::OnContestInfoClose()
{
    removeChild(m_rankWeb);
    m_rankWeb = nullptr;
}
