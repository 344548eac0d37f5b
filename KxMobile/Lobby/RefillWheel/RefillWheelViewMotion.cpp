/*
 * Runs the page's motions as actions on the nodes that the layout code built. Most of them end
 * with StateAction, which moves the play on: the drop leads to PLACED, the spin to STOPPED, the
 * boxes to RESULT, and the result text or a change of plate to READY_AGAIN. A motion that is cut
 * short therefore never reports its state. Fades work on whole trees, node by node.
 */
#include "Engine/Actions/Actions.h"
#include "Engine/Graphics/SpriteFrameCache.h"
#include "Engine/Input/Touch.h"
#include "KxMobile/Lobby/RefillWheel/RefillWheelItem.h"
#include "KxMobile/Lobby/RefillWheel/RefillWheelNames.h"
#include "KxMobile/Lobby/RefillWheel/RefillWheelView.h"
#include "KxMobile/Platform/Sound/SoundController.h"
#include "KxMobile/UI/DisplayFix.h"

#include <algorithm>

using namespace Engine;

namespace KxMobile
{
namespace
{

constexpr float DROP_SECONDS = 0.3F;
constexpr float JUMP_DELAY = 0.1F;
constexpr float JUMP_HEIGHT = 50;
constexpr int JUMPS = 2;
// Caps the glide between two places, however slow the spin has become.
constexpr float LONGEST_MOVE_SECONDS = 0.05F;

// The time one box takes: 0.2 to swell, three frames of 0.3 and 0.2 to shrink make 1.3.
constexpr float BOX_TURN_SECONDS = 1.3F;
constexpr float BOX_SWELL_SECONDS = 0.2F;
constexpr float BOX_SWELL_SCALE = 1.3F;
constexpr float BOX_FRAME_SECONDS = 0.3F;
constexpr std::array BOX_FRAMES{"RefillWheel_Box01.png", "RefillWheel_Box02.png", "RefillWheel_Box03.png"};

constexpr float RESULT_FADE_SECONDS = 0.5F;
constexpr float ILLUSTRATION_FADE_SECONDS = 0.3F;
constexpr float PANEL_FADE_SECONDS = 0.8F;
constexpr float FLIP_DELAY_PER_COLUMN = 0.1F;
constexpr float CHANGE_SECONDS = 1;
constexpr int CHANGE_ACTION_TAG = 100;

void ForEachInTree(Node& node, const std::function<void(Node&)>& call)
{
    call(node);
    for (const Ref<Node>& child : node.getChildren())
        ForEachInTree(*child, call);
}

Ref<Action> GetFadeAction(bool isShown, float seconds)
{
    // Show must come before the fade and Hide after it, or the fade would run unseen.
    if (isShown)
        return Sequence::create({Show::create(), FadeIn::create(seconds)});
    return Sequence::create({FadeOut::create(seconds), Hide::create()});
}

/// Shows or hides a node and all in it, cutting short an earlier fade.
void RunFadeRecursive(Node& root, bool isShown, float seconds)
{
    ForEachInTree(root, [=](Node& node) {
        // Otherwise the Hide of an earlier fade could still strike after the node has been shown
        // again.
        node.stopAllActions();
        node.runAction(GetFadeAction(isShown, seconds));
    });
}

bool IsTouched(const Node* node, Point world)
{
    return node && node->containsWorldPoint(world);
}

void PlayBoxSound()
{
    SoundController::Instance().PlaySoundWithNormalVolume(SOUND_SPECAIL);
}

/// The track begins with its top row, so the first place with the same x gives the column.
float FlipDelay(std::size_t slot)
{
    // The x values are compared exactly, so places in one column must have equal ones. A slot in
    // the third column finds index 2 and waits 0.2 seconds.
    const auto top = std::ranges::find(REFILL_WHEEL_TRACK, REFILL_WHEEL_TRACK.at(slot).x, &Point::x);
    return FLIP_DELAY_PER_COLUMN * static_cast<float>(top - REFILL_WHEEL_TRACK.begin());
}

} // namespace

Ref<Action> RefillWheelView::StateAction(RefillWheelState state)
{
    // The state changes when the action is reached, not when it is made.
    return CallFunc::create([this, state] { ChangeState(state); });
}

void RefillWheelView::DropIn()
{
    for (const auto& [node, home] : m_nodes.dropIn)
    {
        // Lifts the node by a full screen height. All nodes land together, and each of them sets
        // PLACED.
        node->setPositionY(home.y + GetVisibleSize().height);
        node->runAction(Sequence::create(
            {EaseExponentialOut::create(MoveTo::create(DROP_SECONDS, home)), StateAction(RefillWheelState::PLACED)}));
    }
}

void RefillWheelView::SetRightPosition()
{
    for (const auto& [node, home] : m_nodes.dropIn)
        node->setPosition(home);
}

void RefillWheelView::ShowJumpAnim()
{
    for (const auto& [node, home] : m_nodes.dropIn)
    {
        // Starts from where the node is now and leaves the recorded home alone, so
        // SetRightPosition can bring it back.
        const Point below = node->getPosition() - Point(0, GetVisibleSize().height);
        const auto jump = JumpTo::create(DROP_SECONDS, below, RescaleValue(JUMP_HEIGHT), JUMPS);
        node->runAction(Sequence::create({DelayTime::create(JUMP_DELAY), EaseExponentialOut::create(jump)}));
    }
}

// Makes one step of the spin and calls itself again at the end of it, until the spin has arrived.
void RefillWheelView::ShowAnimation()
{
    Node* highlight = m_nodes.highlight;
    if (m_spin.HasArrived())
    {
        highlight->runAction(
            Sequence::create({RefillWheelItem::GetBlinkAction(), StateAction(RefillWheelState::STOPPED)}));
        ShowSlotBlink(true);
        return PlayBoxSound();
    }
    const float delay = m_spin.GetDelayTime();
    // A delay of 0.2 gives a wait of 0.2 and a glide of 0.05, while a delay of 0.03 gives 0.03 for
    // both.
    const auto move = MoveTo::create(std::min(delay, LONGEST_MOVE_SECONDS), GetTrackPoint(m_spin.GetSlot()));
    // Leaves a single chain of steps running, even if the spin is started again.
    highlight->stopAllActions();
    highlight->runAction(Sequence::create(
        {DelayTime::create(delay), EaseExponentialOut::create(move), CallFunc::create([this] { ShowAnimation(); })}));
    SoundController::Instance().PlaySoundWithNormalVolume(SOUND_MOVE);
}

void RefillWheelView::ShowSlotBlink(bool isOn)
{
    // A plate may have fewer prizes than the track has places, so the highlight can stand where
    // there is no slot.
    if (const auto slot = static_cast<std::size_t>(m_spin.GetSlot()); slot < m_nodes.slots.size())
        m_nodes.slots[slot]->ShowBlink(isOn);
}

void RefillWheelView::ShowBoxAnimation()
{
    // Without boxes there is no action to report the end, so the state changes here.
    if (m_nodes.boxes.empty())
        return ChangeState(RefillWheelState::RESULT);

    std::vector<Ref<SpriteFrame>> frames;
    for (const char* name : BOX_FRAMES)
        frames.emplace_back(SpriteFrameCache::getInstance().getSpriteFrameByName(name));
    float delay = 0;
    for (Node* box : m_nodes.boxes)
    {
        // Each box waits for those before it, and only the last sets RESULT. With two boxes they
        // start at 0 and 1.3 seconds, and RESULT follows at 2.6.
        box->runAction(
            Sequence::create({DelayTime::create(delay), CallFunc::create(PlayBoxSound),
                              ScaleTo::create(BOX_SWELL_SECONDS, BOX_SWELL_SCALE),
                              Animate::create(frames, BOX_FRAME_SECONDS), ScaleTo::create(BOX_SWELL_SECONDS, 1),
                              box == m_nodes.boxes.back() ? StateAction(RefillWheelState::RESULT) : nullptr}));
        delay += BOX_TURN_SECONDS;
    }
}

void RefillWheelView::ShowResultLabel(bool isShown)
{
    if (!m_nodes.resultBackground)
        CreateResultLabel();
    RunFadeRecursive(*m_nodes.resultBackground, isShown, RESULT_FADE_SECONDS);
    if (!isShown)
        return;
    m_nodes.resultLabel->setString(GetResultString());
    // Runs on the root because a fade stops every action on the result's own nodes.
    m_nodes.root->runAction(
        Sequence::create({DelayTime::create(RESULT_FADE_SECONDS), StateAction(RefillWheelState::READY_AGAIN)}));
}

void RefillWheelView::ShowChangeItem()
{
    ChangeState(RefillWheelState::CHANGING_PLATE);
    const Prizes prizes = GetPrizes(PlateKind::VALUABLE);
    auto& slots = m_nodes.slots;
    // Drops surplus slots from the end, so the remaining ones keep their index and place.
    for (; slots.size() > prizes.size(); slots.pop_back())
        slots.back()->removeFromParent();
    for (std::size_t slot = 0; slot < prizes.size(); ++slot)
    {
        if (slot < slots.size())
            slots[slot]->RunUpdate(prizes[slot], FlipDelay(slot));
        else
            AddSlot(prizes[slot]);
    }
    // The highlight turns together with the column it stands on.
    m_nodes.highlight->runAction(
        Sequence::create({DelayTime::create(FlipDelay(m_spin.GetSlot())), RefillWheelItem::GetRotateAction()}));

    const auto finish =
        Sequence::create({DelayTime::create(CHANGE_SECONDS), StateAction(RefillWheelState::READY_AGAIN)});
    finish->setTag(CHANGE_ACTION_TAG);
    // A further change within the second starts the wait anew, so READY_AGAIN comes once, after
    // the last.
    m_nodes.root->stopActionByTag(CHANGE_ACTION_TAG);
    m_nodes.root->runAction(finish);
}

void RefillWheelView::ShowChangeBackground()
{
    // A panel still fading from an earlier change must go before its pointer is overwritten.
    RemoveReplace();
    m_nodes.replacedPanel = m_nodes.panel;
    // CreateReplace overwrites this pointer, so the old button has to be disabled now.
    m_nodes.startMenu->setEnabled(false);
    // These boxes belong to the old panel and will be removed with it. CreateCenter collects the
    // new ones.
    m_nodes.boxes.clear();
    CreateReplace();
    CreateCenter();
    for (auto& [node, home] : m_nodes.dropIn)
    {
        // The new panel takes over the old one's resting place.
        if (node == m_nodes.replacedPanel)
            node = m_nodes.panel;
    }

    // RunFadeRecursive would not do here, since it would stop the flashing of the new day discs.
    ForEachInTree(*m_nodes.replacedPanel, [](Node& node) { node.runAction(FadeOut::create(PANEL_FADE_SECONDS)); });
    ForEachInTree(*m_nodes.panel, [](Node& node) {
        node.setOpacity(0);
        node.runAction(FadeIn::create(PANEL_FADE_SECONDS));
    });
    m_nodes.root->runAction(
        Sequence::create({DelayTime::create(PANEL_FADE_SECONDS), CallFunc::create([this] { RemoveReplace(); })}));
}

void RefillWheelView::RemoveReplace()
{
    // The pointer is cleared first, so a second call does nothing.
    if (Node* panel = std::exchange(m_nodes.replacedPanel, nullptr))
        panel->removeFromParent();
}

bool RefillWheelView::onTouchBegan(const Touch& touch)
{
    // While the page is hidden the button is null, which counts as not touched.
    if (!isVisible() || !IsTouched(m_nodes.illustrateButton, touch.location))
        return false;
    ShowIllustrate(true);
    return true;
}

void RefillWheelView::ShowIllustrate(bool isShown)
{
    // The finger may be lifted after the page has been taken down.
    if (!m_nodes.root)
        return;
    CreateIllustrate();
    RunFadeRecursive(*m_nodes.illustration, isShown, ILLUSTRATION_FADE_SECONDS);
    if (isShown)
        m_nodes.illustrateButton->selected();
    else
        m_nodes.illustrateButton->unselected();
}

} // namespace KxMobile
