/*
 * Runs a table's contest icon and the fading of the panel that belongs to it. UpdateIcon decides
 * in each frame whether the icon shows; a touch on it sets m_isHeld and calls the derived class's
 * OnIconHeld, and letting go runs Close. Open and Close swap the pictures and start fades, while
 * SetOpenAtOnce skips the fades. CreateIcon makes icon and ribbon together, and until then the
 * methods that change them do nothing.
 */
#include "KxMobile/Lobby/Contest/ContestIconPanel.h"

#include "Engine/Actions/Actions.h"
#include "Kobaltrix2/UserClient/Models/Ranking/PokerCommon.h"
#include "KxMobile/Common/Facades/GoogleAnalyticsCross.h"
#include "KxMobile/Lobby/Contest/ContestWidgets.h"
#include "KxMobile/Lobby/ResourceNames/Contest.h"

using namespace Engine;
using namespace ResourceNames;
using KxMobile::ContestWidgets::PutPicture;

namespace
{
constexpr int TOUCH_PRIORITY = -1;
constexpr float FADE_SECONDS = 0.7F;
constexpr Point RIBBON_POINT{0.48, 0.46};

constexpr char FLASH_TIMER[] = "RankinButtonEffect";
constexpr float FLASH_INTERVAL = 40;
constexpr Point FLASH_POINT{0.402, 0.65};
constexpr float FLASH_SCALE = 2;
constexpr float FLASH_DELAY = 0.2F;
constexpr float FLASH_SECONDS = 1;
constexpr float FULL_TURN = 360;
constexpr unsigned FLASH_REPEATS = 2;

/// Opacity is not inherited, so a fade has to reach every node.
void ForEachDescendant(const Node& node, const std::function<void(Node&)>& call)
{
    // The node itself is left out, so callers treat m_panel separately.
    for (const auto& child : node.getChildren())
    {
        call(*child);
        ForEachDescendant(*child, call);
    }
}
} // namespace

ContestIconPanel::ContestIconPanel()
{
    m_panel = Node::create();
    m_panel->setVisible(false);
}

bool ContestIconPanel::IsOnRanking() const
{
    // The local pointer keeps the contest alive through all the tests. With no contest the answer
    // is false.
    const auto contest = GetContest();
    return contest && contest->HasRanking() && contest->IsRankingRunning() &&
           Kx2::Poker::PokerCommon::IsContestScore(m_tableLevel, contest->GetConditionSet());
}

bool ContestIconPanel::GetRankOrderInfoList(std::vector<Kx2::RankOrderInfo>& orders) const
{
    if (!IsOnRanking())
        return false;
    // IsOnRanking has just found a contest, so it is not tested again. `orders` is replaced even
    // by an empty list, but stays untouched while the contest is off.
    orders = GetContest()->GetRankOrderInfoGroup().orders;
    return !orders.empty();
}

void ContestIconPanel::CreateIcon(Point point)
{
    m_icon = add(Sprite::create());
    m_icon->initWithFile(BUTTON_RANK.normal);
    m_icon->setPosition(DisplayFix::Percent(point));
    m_icon->setVisible(false);
    m_ribbon = PutPicture(m_icon, RIBBON_RANK.normal, RIBBON_POINT);
    // The ribbon's visibility doubles as the record of whether the flash timer runs, so it has to
    // start hidden.
    m_ribbon->setVisible(false);
    SetMenuPriority(TOUCH_PRIORITY);
}

bool ContestIconPanel::UpdateIcon()
{
    const bool isOn = IsOnRanking();
    // Overrides in each frame what SetRankingIconEnable was last told. The result ignores
    // m_showsIcon and speaks only of the contest.
    SetRankingIconEnable(isOn && m_showsIcon);
    return isOn;
}

void ContestIconPanel::SetRankingIconEnable(bool isShown)
{
    if (m_icon)
        m_icon->setVisible(isShown);
}

void ContestIconPanel::SetRankinButtonEffect(bool isOn)
{
    // Without this test, repeated calls with the same value would schedule the timer again each
    // time.
    if (!m_ribbon || m_ribbon->isVisible() == isOn)
        return;
    m_ribbon->setVisible(isOn);
    if (isOn)
        schedule(
            FLASH_TIMER, [this](float) { RankinButtonEffect(); }, FLASH_INTERVAL);
    else
        unschedule(FLASH_TIMER);
}

void ContestIconPanel::RankinButtonEffect()
{
    if (!m_icon)
        return;
    // Built at the first flash and reused afterwards.
    if (!m_flash)
    {
        m_flash = PutPicture(m_icon, PIC_RANK_FLASH, FLASH_POINT);
        m_flash->setScale(FLASH_SCALE);
    }
    // Fading in and turning run side by side, so one pass takes 0.2 + 1 + 1 = 2.2 seconds. Two
    // passes take 4.4, which ends well before the timer's next call.
    const auto flareUp = Spawn::create({FadeIn::create(FLASH_SECONDS), RotateBy::create(FLASH_SECONDS, FULL_TURN)});
    m_flash->runAction(Repeat::create(Sequence::create({DelayTime::create(FLASH_DELAY), Show::create(), flareUp,
                                                        FadeOut::create(FLASH_SECONDS), Hide::create()}),
                                      FLASH_REPEATS));
}

void ContestIconPanel::SetRankinButtonTouched(bool isHeld)
{
    if (!m_icon)
        return;
    m_icon->initWithFile(isHeld ? BUTTON_RANK.pressed : BUTTON_RANK.normal);
    m_ribbon->initWithFile(isHeld ? RIBBON_RANK.pressed : RIBBON_RANK.normal);
}

void ContestIconPanel::SetFadeEffect(bool fadesIn)
{
    // Makes a new action at each call, because a running action belongs to a single node and
    // cannot be shared.
    const auto fade = [fadesIn] { return fadesIn ? FadeIn::create(FADE_SECONDS) : FadeOut::create(FADE_SECONDS); };
    // Also drops a Hide still waiting from an earlier fade-out, which would otherwise blank the
    // panel when the icon is pressed again quickly.
    m_panel->stopAllActions();
    if (fadesIn)
        m_panel->setVisible(true);
    m_panel->runAction(fadesIn ? fade() : Sequence::create({fade(), Hide::create()}));
    ForEachDescendant(*m_panel, [&](Node& node) {
        node.stopAllActions();
        node.runAction(fade());
    });
}

void ContestIconPanel::SetOpenAtOnce(bool isOpen)
{
    m_isHeld = isOpen;
    // Switches the whole layer, icon included. UpdateIcon touches only the icon and does not bring
    // a hidden layer back.
    setVisible(isOpen);
    m_panel->stopAllActions();
    m_panel->setVisible(isOpen);
    // A fade cut short leaves nodes partly transparent, so each gets its full opacity back.
    ForEachDescendant(*m_panel, [](Node& node) {
        node.stopAllActions();
        node.setOpacity(OPAQUE);
    });
}

bool ContestIconPanel::onTouchBegan(const Touch& touch)
{
    // m_isHeld turns away a second finger. The derived class is asked last, only for touches that
    // hit the icon.
    if (m_isHeld || !isVisible() || !IsTouched(touch.location) || !IsEnableShowPanel())
        return false;
    // Set before the hook, so that a SetOpenAtOnce(false) made inside it has the last word.
    m_isHeld = true;
    OnIconHeld();
    return true;
}

void ContestIconPanel::onTouchEnded(const Touch& /*touch*/)
{
    // Already false if SetOpenAtOnce(false) closed the panel during the touch; no second fade is
    // started then.
    if (m_isHeld)
        Close();
}

void ContestIconPanel::onTouchCancelled(const Touch& /*touch*/)
{
    Close();
}

void ContestIconPanel::Open()
{
    SetRankinButtonTouched(true);
    SetFadeEffect(true);
}

void ContestIconPanel::Close()
{
    m_isHeld = false;
    SetRankinButtonTouched(false);
    SetFadeEffect(false);
}

void ContestIconPanel::ReportClick()
{
    KxMobile::GoogleAnalyticsCross::Instance().SendEvent("Play", "Click", "Play_ContestIcon", 0);
}
