/*
 * Runs a contest icon, the panel that opens from it, a marker under it and a rolling label for the
 * player's share of the award. Model callbacks refresh the marker, while visit does the work of
 * each frame: it lets the model process its commands, updates the icon and rolls the share. The
 * panel's contents are built on first opening and kept until the contest type changes. The model
 * may be absent, so the entry points check for it.
 */
#include "KxMobile/Lobby/Contest/PokerRankingPanel.h"

#include "Engine/Labels/BitmapLabel.h"
#include "KxMobile/Common/Hub/UserApplication.h"
#include "KxMobile/Common/OlderHub/Kx1on2UserApplication.h"
#include "KxMobile/Lobby/Contest/ContestBoard.h"
#include "KxMobile/Lobby/Contest/ContestRules.h"
#include "KxMobile/Lobby/Contest/ContestWidgets.h"
#include "KxMobile/Lobby/Contest/Monster/MonsterCountDownBadge.h"
#include "KxMobile/Lobby/Contest/Monster/MonsterFinalAttackPanel.h"
#include "KxMobile/Lobby/Contest/Monster/MonsterLifeBar.h"
#include "KxMobile/Lobby/Contest/Monster/MonsterStatePanelV1.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/Platform/ResourceNames/Fonts.h"
#include "KxMobile/Platform/Time/ServerTime.h"
#include "Vaskor/Text/FillTemplate.h"

using namespace Engine;
using namespace KxMobile;
using namespace ResourceNames;
using Kx2::MonsterState;
using Kx2::RankingType;

namespace
{
constexpr int FINAL_ATTACK_Z = 10;
constexpr Point MARKER_POINT{0.5, 0};
constexpr Point MARKER_ANCHOR{0.5, 1};
// The life bar is the one MonsterStatePanelV1 uses at full size, here shrunk to a fifth of its
// width and three tenths of its height.
constexpr Point ICON_BAR_SCALE{0.2, 0.3};
constexpr Point SHARE_POINT{0.59, 0.552};
/// Each frame the share label covers one in so many parts of what is left to roll.
constexpr std::int64_t SHARE_ROLL_DIVISOR = 10;
} // namespace

PokerRankingPanel::PokerRankingPanel(std::shared_ptr<Kx2::RankingModel> model, Point point)
    : m_monsterImage(PIC_MONSTER),
      m_finalAttack(add(MonsterFinalAttackPanel::create(MonsterFinalAttackPanel::Type::STANDALONE, PIC_MONSTER_FINAL),
                        FINAL_ATTACK_Z))
{
    CreateIcon(point);
    addChild(m_panel);
    // Comes last, so that the icon which SetMonsterIcon hangs its marker on exists before the
    // model can call back.
    OnJoinGame(std::move(model));
}

PokerRankingPanel::~PokerRankingPanel()
{
    // The model is shared and may outlive this panel, so it must not keep a pointer to it as its
    // delegate.
    OnLeaveGame();
}

void PokerRankingPanel::OnJoinGame(std::shared_ptr<Kx2::RankingModel> model)
{
    // The old model is left before the new one is taken, so callbacks come from one model at a
    // time. A null argument only leaves.
    if (m_model)
        m_model->RemoveCallBackDelegate(this);
    m_model = std::move(model);
    if (m_model)
        m_model->SetCallBackDelegate(this);
}

void PokerRankingPanel::visit()
{
    Layer::visit();
    if (m_model)
        m_model->CommandProcess();
    // The lines below use m_model unchecked, so they rely on UpdateIcon returning false when there
    // is none.
    if (!UpdateIcon())
        return;
    SetRankinButtonEffect(IsInScoreMultipleTime(m_model->GetScoreMultipleData(), ServerTime::Instance().GetTime()));
    UpdateMoney();
}

void PokerRankingPanel::UpdateRankingData()
{
    if (!IsOnRanking())
        return;
    m_model->RequestCurrentRoundScore();
    m_model->RequestCurrentOrderScore();
}

bool PokerRankingPanel::IsEnableShowPanel() const
{
    // Only a monster contest in its countdown keeps the panel shut. A missing model does not count
    // as shut here, but OnIconHeld then returns before opening.
    return !m_model || m_model->GetRankingType() != RankingType::MONSTER ||
           m_model->GetMonsterLocation().state != MonsterState::COUNT_DOWN;
}

void PokerRankingPanel::OnIconHeld()
{
    if (!m_model)
        return;
    InitRankingPanel();
    ReportClick();
    SetRankingData();
    Open();
}

void PokerRankingPanel::SetRankingType(RankingType type)
{
    if (type == m_type)
        return;
    m_type = type;
    // The board lives under m_panel and the monster view inside the board's frame, so both
    // pointers are cleared along with the children.
    m_board = nullptr;
    m_monster = nullptr;
    m_panel->removeAllChildren();
}

void PokerRankingPanel::InitRankingPanel()
{
    SetRankingType(m_model->GetRankingType());
    // A board for the same type is used again; SetRankingType has cleared it if the type changed.
    if (m_board)
        return;
    m_board = m_panel->add(makeRef<ContestBoard>());
    if (m_type == RankingType::ACCUMULATION)
        m_board->InitAccumulationRows();
    else if (m_type == RankingType::ROUND)
        m_board->InitRoundRows();
    else if (m_type == RankingType::MONSTER)
        m_monster =
            ContestWidgets::Put(m_board->GetFrame(), MonsterStatePanelV1::create(m_monsterImage), ANCHOR_CENTER);
}

void PokerRankingPanel::SetRankingData()
{
    if (m_type == RankingType::NONE)
        return;
    m_board->SetTitle(m_model->GetRankingName());
    // Each opening passes true, so the time left is counted from the server's present time. A
    // monster contest has no use for the standings below.
    if (m_monster)
        return m_monster->UpdateMonsterState(m_model->GetRankingInfo(), m_model->GetMonsterSetting(),
                                             m_model->GetMonsterLocation(), m_model->GetMonsterPlayerScore(), true);
    // Must run before UpdateAward, because it refreshes the rank that is passed there.
    SetRankingDataUser();
    UpdateAward(m_standings.own.rank);
    m_board->SetRound(*m_model);
}

void PokerRankingPanel::SetRankingDataUser()
{
    UpdatePlayerRankScoreInfo();
    m_board->SetRechargeScore(GetRechargeScore());
    m_board->SetStandings(m_standings);
    m_board->SetScoreMultiple(m_model->GetScoreMultipleData());
}

void PokerRankingPanel::UpdateAward(std::int32_t rank)
{
    Kx2::ExAwardData award;
    // IsBiggestAward also fills `award`, so it has to be called before SetAward reads it.
    const bool isBiggest = IsBiggestAward(m_model->GetExAwardSet(), rank, award);
    m_board->SetAward(award, isBiggest, std::to_string(award.count) + Vaskor::NarrowString(award.description));
}

void PokerRankingPanel::UpdatePlayerRankScoreInfo()
{
    m_standings.Update(m_model->GetPlayerRankOrder(), m_nickname);
}

std::string PokerRankingPanel::GetRechargeScore() const
{
    if (!m_model)
        return {};
    const auto player = m_usesOlderHub ? Kx1on2UserApplication::Instance()->GetUserClient()
                                       : UserApplication::sharedUserApplication().GetUserClient();
    // `player` keeps the client alive during the call, which is given only a bare pointer.
    return RechargeScoreText(m_model->GetRankingInfo().consumeScore, player.get());
}

std::int32_t PokerRankingPanel::GetPlayerRank()
{
    Kx2::RankInfo info;
    // A rank of 0 is returned when there is no model.
    return GetPlayerRankInfo(info) ? info.rank : 0;
}

bool PokerRankingPanel::GetPlayerRankInfo(Kx2::RankInfo& info)
{
    if (!m_model)
        return false;
    UpdatePlayerRankScoreInfo();
    info = m_standings.own;
    return true;
}

void PokerRankingPanel::ShowMonsterFinalAttack()
{
    if (m_model)
        m_finalAttack->ShowNextOf(*m_model, m_nickname);
}

template <class Marker>
Marker& PokerRankingPanel::RequireMarker()
{
    // The cast gives null both for no marker and for one of the other class, so either case goes
    // on to build a new one. A marker of the right class is kept, and repeated life updates just
    // change it.
    if (auto* present = dynamic_cast<Marker*>(m_marker))
        return *present;
    RemoveMarker();
    Marker* marker = ContestWidgets::Put(GetIcon(), makeRef<Marker>(), MARKER_POINT, MARKER_ANCHOR);
    m_marker = marker;
    return *marker;
}

void PokerRankingPanel::RemoveMarker()
{
    if (m_marker)
        m_marker->removeFromParent();
    m_marker = nullptr;
}

void PokerRankingPanel::SetMonsterIcon()
{
    const Kx2::MonsterLocation location = m_model ? m_model->GetMonsterLocation() : Kx2::MonsterLocation();
    // With no ranking id the marker is left as it is, whereas a state other than the two below
    // removes it.
    if (location.rankingId == 0)
        return;

    if (location.state == MonsterState::COUNT_DOWN)
        SetIconCountDown(location.time);
    else if (location.state == MonsterState::ON_STAGE)
        SetIconLifeBar(m_model->GetMonsterSetting());
    else
        RemoveMarker();
}

void PokerRankingPanel::SetIconCountDown(const Vaskor::DateTime& arrival)
{
    RequireMarker<MonsterCountDownBadge>().Start(arrival);
}

void PokerRankingPanel::SetIconLifeBar(const Kx2::MonsterSetting& setting)
{
    auto& bar = RequireMarker<MonsterLifeBar>();
    bar.setScaleX(ICON_BAR_SCALE.x);
    bar.setScaleY(ICON_BAR_SCALE.y);
    bar.SetLife(setting);
}

bool PokerRankingPanel::SetMoney(Node* node, int zOrder)
{
    if (!m_model || m_model->GetRankingType() != RankingType::MONSTER)
        return false;
    const std::int32_t share = MonsterShare(m_model->GetMonsterSetting(), m_model->GetMonsterPlayerScore());
    if (!m_shareLabel)
    {
        m_shareLabel = BitmapLabel::create("", FONT_SMALL_NUMBER);
        if (!AddAt(node, m_shareLabel, DisplayFix::Percent(SHARE_POINT), ContestWidgets::ANCHOR_RIGHT_MIDDLE, zOrder))
            return false;
        // The first share is shown at once: with target and shown value equal, there is nothing to
        // roll.
        m_targetShare = share;
        ShowShare(share);
    }

    const bool isOnStage = m_model->GetMonsterLocation().state == MonsterState::ON_STAGE;
    // The target follows the share only while the monster is on stage; otherwise it keeps its last
    // value and the label is hidden.
    if (isOnStage)
        m_targetShare = share;
    m_shareLabel->setVisible(isOnStage);
    return m_shownShare != m_targetShare;
}

void PokerRankingPanel::UpdateMoney()
{
    // Both values are 0 until SetMoney has made the label, so this also keeps ShowShare from using
    // a null label.
    if (m_shownShare == m_targetShare)
        return;
    // From 0 to 1000 the steps are 100, 90, 81 and so on, and a falling share gives negative
    // steps. The difference is taken in 64 bits because two 32-bit values of opposite sign could
    // overflow.
    const auto step = static_cast<std::int32_t>((std::int64_t{m_targetShare} - m_shownShare) / SHARE_ROLL_DIVISOR);
    // Within 9 of the target the division gives 0, so the label jumps the rest; otherwise it would
    // never arrive.
    ShowShare(step == 0 ? m_targetShare : m_shownShare + step);
}

void PokerRankingPanel::ShowShare(std::int32_t share)
{
    m_shownShare = share;
    // GetAwardNumber shows a negative share as 0, though m_shownShare keeps the real value for the
    // rolling.
    m_shareLabel->setString(
        Vaskor::FillTemplate(LocalizedText(COINS_FORMAT), MonsterStatePanelV1::GetAwardNumber(share)));
}
