/*
 * Builds the main, theme and contest pages under the root node, fills them with the portal's data
 * and slides between them. One side page at a time takes the main page's place. m_sidePage is set
 * before it slides in and cleared before it slides out, so OnLayerMoveEnd can tell from it which
 * way the move went. m_layerMoving holds off further moves and room choices until the slide ends.
 * The back key undoes one layer at a time.
 */
#include "Classes/Lobby/LobbyStage.h"
#include "Classes/Lobby/Pages/ContestPage.h"
#include "Classes/Lobby/Pages/MainPage.h"
#include "Classes/Lobby/Pages/ThemePage.h"
#include "Engine/Actions/Actions.h"
#include "Kobaltrix2/UserClient/Models/PassMessage/PassMessageModel.h"
#include "Kobaltrix2/UserClient/Models/PokerServiceManager.h"
#include "KxMobile/Common/MsgBox/MsgBoxMgr.h"
#include "KxMobile/Lobby/StageMenu/CommonStageMenu.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/UI/Frame/CommonUIMgr.h"

using namespace Engine;
using namespace KxMobile;

namespace
{

constexpr float SLIDE_SECONDS = 0.5F;

// Both pages use the same duration and easing, so they move in step and finish together.
Ref<Action> Slide(Point to)
{
    return EaseBackIn::create(MoveTo::create(SLIDE_SECONDS, to));
}

} // namespace

void LobbyStage::CreateMainLayer()
{
    m_mainPage = m_root->add(makeRef<MainPage>(MainPage::Handlers{.onChooseRoom = [this] { OnSelfButtonClick(); },
                                                                  .onAutoJoin = [this] { OnAutoButtonClick(); },
                                                                  .onContests = [this] { OnContestButtonClick(); }}));
}

void LobbyStage::CreateContestLayer()
{
    m_contestPage = m_root->add(makeRef<ContestPage>([this](const std::string& theme) { DoContestEnterTheme(theme); },
                                                     [this] { SlideBack(); }));
}

void LobbyStage::UpdateSelectTheme()
{
    // Needs a list in m_newThemes, which is dereferenced without a test; the reset then marks it
    // as used.
    m_vThemeInfoForShow = BuildThemeList(*m_newThemes, Money());
    m_newThemes.reset();
}

void LobbyStage::UpdateDisplayTheme()
{
    // Created with the first list and refilled by later ones. Until then the null pointer keeps
    // the room and automatic joining buttons without effect.
    if (!m_themePage)
    {
        m_themePage = m_root->add(
            makeRef<ThemePage>([this](std::size_t index) { OnClickSelectTheme(index); }, [this] { SlideBack(); }));
    }
    m_themePage->SetThemes(m_vThemeInfoForShow);
    m_mainPage->ShowAutoJoinTheme(m_vThemeInfoForShow);
}

void LobbyStage::UpdateContestInfo()
{
    if (const auto model = Kx2::PokerServiceManager::Instance()->GetPassMessageModel())
        model->RequsetPreRankingInfo();
    // Marks the display as out of date even when there is no model to ask yet.
    m_contestsChanged = true;
}

void LobbyStage::UpdateContestDisplay()
{
    const auto model = Kx2::PokerServiceManager::Instance()->GetPassMessageModel();
    if (!m_contestPage || !model || !model->IsFinished())
        return;
    // Cleared only past the test above, so an unfinished model leaves the update still due.
    m_contestsChanged = false;
    const ContestList contests = SelectContests(model->GetCompletedList(), m_vThemeInfoForShow);
    // One reading of the clock serves both the page and the summary, so the two cannot disagree
    // about the time.
    const auto now = Vaskor::DateTime::Now();
    m_contestPage->SetContests(contests, m_vThemeInfoForShow, now);
    m_mainPage->SetContestSummary(GetContestSummary(contests, now));
}

bool LobbyStage::CanLeaveMainPage() const
{
    return !m_layerMoving && !IsPanelShown();
}

void LobbyStage::OnSelfButtonClick()
{
    if (CanLeaveMainPage() && m_themePage)
        SlideIn(*m_themePage);
}

void LobbyStage::OnAutoButtonClick()
{
    // Index 0 is the first room of the shown list, the same list that ShowAutoJoinTheme is given.
    if (CanLeaveMainPage() && m_themePage)
        OnClickSelectTheme(0);
}

void LobbyStage::OnContestButtonClick()
{
    if (!CanLeaveMainPage() || !m_contestPage)
        return;
    // The page slides in without waiting for the answer.
    UpdateContestInfo();
    SlideIn(*m_contestPage);
}

void LobbyStage::SlideIn(Node& page)
{
    m_layerMoving = true;
    m_sidePage = &page;
    SetMenuUIEnabled(false);
    m_mainPage->SetButtonsEnabled(false);
    // The end of the move is reported by the side page alone; the main page's slide lasts just as
    // long.
    page.runAction(Sequence::create({Slide({}), CallFunc::create([this] { OnLayerMoveEnd(); })}));
    m_mainPage->runAction(Slide(-SidePage::PARKED));
}

void LobbyStage::SlideBack()
{
    if (m_layerMoving || !m_sidePage)
        return;
    m_layerMoving = true;
    m_mainPage->runAction(Slide({}));
    // The pointer is cleared now, not at the end, so that OnLayerMoveEnd finds it null and enables
    // the menu and the buttons again.
    std::exchange(m_sidePage, nullptr)->runAction(Sequence::create({Slide(SidePage::PARKED), CallFunc::create([this] {
                                                                        OnLayerMoveEnd();
                                                                    })}));
}

void LobbyStage::OnLayerMoveEnd()
{
    m_layerMoving = false;
    if (m_sidePage)
        return;
    SetMenuUIEnabled(true);
    m_mainPage->SetButtonsEnabled(true);
}

// Each press undoes one thing, from the innermost outwards: the contest's details, an open menu
// panel, then the side page. On the bare main page it asks about logging out. While a message box
// is up, the key does nothing further.
void LobbyStage::KeyBackClicked()
{
    if (m_contestPage && m_contestPage->HideContestInfo())
        return;
    if (!m_sidePage && m_stageMenu && m_stageMenu->GetManager().HideAllObjects())
        return;
    MsgBoxMgr& boxes = MsgBoxMgr::GetInstance();
    if (boxes.IsShowMsgBox())
        return;
    if (m_sidePage)
        SlideBack();
    else
        boxes.RequestMsgBox(MsgBoxKind::CONFIRM_CANCEL, SystemText("STRING_GAME_LOGOUT"), this,
                            [this] { OnClickLogout(); });
}
