/*
 * Runs a chest that counts down, bounces when its time is up and plays an opening when tapped.
 * SetPlayerChestInfo stores a new record and picks look and timer from it; OnChestTick lowers the
 * seconds in that record and switches to the ready look at zero. A tap on the bouncing sprite
 * leads to OpenChest, which sends the command and starts the animation at once, so the answer in
 * SetOpenChestInfo may come before or after the animation ends. Until then m_opening freezes the
 * look.
 */
#include "Classes/Play/Component/ChestMgr.h"

#include "Classes/Play/Component/Stagecraft.h"
#include "Classes/Play/Component/StarvelliumCallbacks.h"
#include "Classes/ResourceNames/TableLayout.h"
#include "Classes/ResourceNames/TablePictures.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Input/TouchDispatcher.h"
#include "Kobaltrix2/Common/Command.h"
#include "KxMobile/Common/MsgBox/MsgBoxMgr.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/Platform/ResourceNames/Fonts.h"
#include "KxMobile/Platform/ResourceNames/Sounds.h"
#include "KxMobile/UI/DisplayFix.h"
#include "Vaskor/Text/Sprintf.h"

#include <algorithm>

using namespace Engine;
using namespace ResourceNames;
using KxMobile::LocalizedText;

namespace
{
constexpr Point LABEL_POINT{0.5, 0.35};
constexpr int FONT_SIZE = 24;
constexpr float LABEL_WIDTH_SHARE = 0.9F;
constexpr int CHEST_Z = 50;
constexpr int FINGER_Z = 100;
constexpr int TOUCH_PRIORITY = -1;
constexpr char TIMER[] = "OnChestTick";

constexpr Size FRAME_PIXELS{114, 100};
constexpr int BOUNCE_FRAMES = 9;
constexpr int BOUNCE_COLUMNS = 2;
constexpr int OPEN_FRAMES = 5;
constexpr float FRAME_SECONDS = 0.1F;
constexpr float STAY_OPEN_SECONDS = 2;
constexpr float FADE_SECONDS = 0.5F;

constexpr float FINGER_MOVE_SECONDS = 0.5F;
constexpr float FINGER_WAG_SECONDS = 0.25F;
constexpr float FINGER_WAG_DEGREES = 15;
constexpr float FINGER_REST_SECONDS = 1;

/// A long prize name is made smaller, not cut off.
void WriteToFit(Label& label, const std::string& text)
{
    label.setString(text);
    const float room = label.getParent()->getContentSize().width * LABEL_WIDTH_SHARE;
    const float width = label.getContentSize().width;
    // The content size ignores the scale, so the factor is worked out afresh for each text: 120
    // wide with room for 90 gives 0.75, and a shorter text later goes back to 1. The label needs a
    // parent by now.
    label.setScale(width > room ? room / width : 1);
}
} // namespace

ChestMgr::ChestMgr(StarvelliumCallbacks& stage) : m_stage(stage)
{
    GraphicBuilding();
}

void ChestMgr::GraphicBuilding()
{
    Node& holder = *add(Node::create(), CHEST_Z);
    m_background = AddHiddenSprite(holder, PIC_CHEST_BG, OnScreen(CHEST_BACKGROUND_POINT));
    m_chest = AddHiddenSprite(holder, PIC_CHEST, OnScreen(CHEST_POINT));
    m_finger = AddHiddenSprite(*this, PIC_CHEST_FINGER, OnScreen(CHEST_FINGER_START_POINT), FINGER_Z);

    m_label = m_background->add(Label::create("", FONT_SEAT, RescaleValue(FONT_SIZE)));
    m_label->setPosition(DisplayFix::Percent(m_background, LABEL_POINT));
    WriteToFit(*m_label, LocalizedText("STRING_CREATING_CHEST"));
}

void ChestMgr::onEnter()
{
    Node::onEnter();
    TouchDispatcher::getInstance().addDelegate(this, TOUCH_PRIORITY, true);
}

void ChestMgr::onExit()
{
    TouchDispatcher::getInstance().removeDelegate(this);
    Node::onExit();
}

void ChestMgr::SetPlayerChestInfo(const PlayerChestInfo& info)
{
    m_info = info;
    m_ready = false;
    // The timer of the previous record must not run on into a paused or finished one.
    StopTimer();

    switch (const ChestEntry& entry = GetChestEntry(); entry.state)
    {
    case ChestState::COUNTING:
        ShowChest(Look::WAITING);
        StartTimer();
        break;
    case ChestState::PAUSED:
        ShowChest(Look::WAITING);
        SetChestTime(entry.secondsLeft);
        break;
    case ChestState::READY:
        // The bouncing look is left to the timer: the first tick that finds no seconds left sets
        // m_ready and shows it.
        SetChestTime(0);
        StartTimer();
        break;
    case ChestState::NONE:
    case ChestState::FINISHED:
        ShowChest(Look::HIDDEN);
        break;
    }
}

void ChestMgr::StartTimer()
{
    schedule(
        TIMER, [this](float) { OnChestTick(); }, 1);
}

void ChestMgr::StopTimer()
{
    unschedule(TIMER);
}

void ChestMgr::OnChestTick()
{
    std::uint32_t& seconds = GetChestEntry().secondsLeft;
    // Read as signed, so a count with its top bit set is taken as run out instead of as an
    // enormous wait.
    if (static_cast<std::int32_t>(seconds) > 0)
    {
        --seconds;
        // While the chest opens, the count goes on but the label is left alone, as it may already
        // show the prize.
        if (!m_opening)
            SetChestTime(seconds);
    }
    else if (!std::exchange(m_ready, true))
    {
        // Reached once per countdown: later ticks find m_ready set and do nothing until it is
        // cleared.
        ShowChest(Look::READY);
        if (!m_resultReceived)
            SetChestTime(0);
    }
}

void ChestMgr::SetChestTime(std::uint32_t seconds)
{
    constexpr std::uint32_t MINUTE = 60;
    constexpr std::uint32_t HOUR = 60 * MINUTE;
    // The hours appear only from one hour up: 3725 seconds give "01:02:05", 125 give "02:05".
    const std::string hours = seconds >= HOUR ? Vaskor::Sprintf("%02u:", seconds / HOUR) : "";
    WriteToFit(*m_label, hours + Vaskor::Sprintf("%02u:%02u", seconds % HOUR / MINUTE, seconds % MINUTE));
}

void ChestMgr::ShowChest(Look look)
{
    // The opening animation has the place to itself; a look asked for meanwhile is dropped, and
    // OnChestOpenEnd sets the waiting look afterwards.
    if (m_opening)
        return;
    m_chest->setVisible(look == Look::WAITING);
    m_background->setVisible(look != Look::HIDDEN);
    if (look == Look::READY)
        PlayChestBounce();
    else
        StopChestBounce();
}

void ChestMgr::PlayChestBounce()
{
    // A second call must not put another bouncing sprite over the first, whose reference would be
    // lost.
    if (m_bouncing)
        return;
    const auto frames = CutFrames(PIC_CHEST_BOUNCE, FRAME_PIXELS, BOUNCE_FRAMES, BOUNCE_COLUMNS);
    m_bouncing = add(SpriteOfFirst(frames), CHEST_Z);
    m_bouncing->setPosition(OnScreen(CHEST_POINT));
    m_bouncing->runAction(RepeatForever::create(Animate::create(frames, FRAME_SECONDS)));
    PlayFingerMotion();
}

void ChestMgr::StopChestBounce()
{
    Discard(m_bouncing);
    m_finger->stopAllActions();
    m_finger->setVisible(false);
}

void ChestMgr::PlayFingerMotion()
{
    // The stage decides whether the finger is shown; without its consent the chest bounces alone.
    if (!m_stage.TakeChestHint())
        return;
    m_finger->setVisible(true);
    // One round takes 0.5 + 0.25 + 0.25 + 1 = 2 s. The two turns cancel out, so the finger is
    // upright again when it jumps back to its start.
    m_finger->runAction(RepeatForever::create(Sequence::create({
        MoveTo::create(FINGER_MOVE_SECONDS, OnScreen(CHEST_FINGER_END_POINT)),
        RotateBy::create(FINGER_WAG_SECONDS, -FINGER_WAG_DEGREES),
        RotateBy::create(FINGER_WAG_SECONDS, FINGER_WAG_DEGREES),
        DelayTime::create(FINGER_REST_SECONDS),
        Place::create(OnScreen(CHEST_FINGER_START_POINT)),
    })));
}

bool ChestMgr::IsTouched(const Touch& touch) const
{
    // The bouncing sprite exists only in the ready look, so taps at other times are not claimed.
    return m_bouncing && m_bouncing->containsWorldPoint(touch.location);
}

bool ChestMgr::onTouchBegan(const Touch& touch)
{
    if (!IsTouched(touch))
        return false;
    OpenChest();
    return true;
}

void ChestMgr::OpenChest()
{
    // m_ready stays set until an OPENED result clears it, so m_opening is what keeps a second
    // command from going out during the animation.
    if (!m_ready || m_opening)
        return;
    m_resultReceived = false;
    m_stage.SendCommand(Kx2::Command(TableToServer::OPEN_CHEST));
    PlayChestOpen();
    PlayEffect(SOUND_CHEST);
}

void ChestMgr::PlayChestOpen()
{
    m_opening = true;
    // Called directly because ShowChest returns early once m_opening is set.
    StopChestBounce();

    const auto frames = CutFrames(PIC_CHEST_OPEN, FRAME_PIXELS, OPEN_FRAMES, 1);
    Sprite* opening = add(SpriteOfFirst(frames), CHEST_Z);
    opening->setPosition(OnScreen(CHEST_POINT));
    // The five frames take 0.5 s, then 2 s of rest and 0.5 s of fading: OnChestOpenEnd runs after
    // 3 s.
    opening->runAction(Sequence::create({Animate::create(frames, FRAME_SECONDS), DelayTime::create(STAY_OPEN_SECONDS),
                                         FadeTo::create(FADE_SECONDS, 0),
                                         CallFunc::create([this] { OnChestOpenEnd(); }), RemoveSelfAction()}));
}

void ChestMgr::OnChestOpenEnd()
{
    m_opening = false;
    ShowChest(Look::WAITING);
    m_stage.UpdateUserMoney();
}

void ChestMgr::SetOpenChestInfo(const OpenChestInfo& info)
{
    // Set for failures as well. From here on OnChestTick no longer writes a zero time over the
    // label when the chest becomes ready.
    m_resultReceived = true;
    if (info.result == OpenChestResult::TOO_EARLY)
        KxMobile::MsgBoxMgr::GetInstance().RequestMsgBox(KxMobile::MsgBoxKind::CONFIRM,
                                                         LocalizedText("STRING_CHEST_RESULT_TIME_ERROR"));
    if (info.result != OpenChestResult::OPENED)
        return;

    // With no seconds left, another tick would make the chest ready again.
    StopTimer();
    m_ready = false;

    // A prize of neither kind below shows the bare amount, such as "+500".
    std::string prize = "+" + std::to_string(info.amount);
    if (info.prizeKind == ChestPrizeKind::COINS)
        prize += LocalizedText("STRING_LUMCOIN");
    else if (info.prizeKind == ChestPrizeKind::ITEMS)
        prize += "個" + Vaskor::NarrowString(info.prizeName);
    WriteToFit(*m_label, prize);
}
