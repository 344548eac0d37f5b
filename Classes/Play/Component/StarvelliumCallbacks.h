#pragma once

#include <cstdint>

namespace Engine
{
class Object;
}

namespace Kx2
{
class Command;
}

/// What the dealer is asked to do, and reports having done.
enum class DealingRound
{
    HOLE_CARDS = 0,
    FLOP = 1,
    TURN = 2,
    RIVER = 3,
    NOTHING = 4,
    CLEAR_AFTER_FLOP = 5,
    CLEAR_BEFORE_FLOP = 6,
};

/// How the table's components report to their stage, which outlives them. All calls come on the engine thread.
class StarvelliumCallbacks
{
public:
    virtual ~StarvelliumCallbacks() = default;

    virtual void OnBlindMotionEnd() {}
    virtual void OnDealRoundEnd(DealingRound /*round*/) {}
    virtual void OnThrowChipEnd(int /*seat*/) {}

    // The betting bar.
    virtual void OnBtnRaiseClick(Engine::Object* /*sender*/) {}
    virtual void OnBtnCallClick(Engine::Object* /*sender*/) {}
    virtual void OnBtnFoldClick(Engine::Object* /*sender*/) {}
    virtual void OnBtnAllInClick(Engine::Object* /*sender*/) {}
    virtual void OnBtnCheckClick(Engine::Object* /*sender*/) {}
    virtual void OnCloseRaiseScroller() {}
    virtual void OnBtnRaiseConfirmClick(Engine::Object* /*sender*/, std::uint32_t /*bet*/) {}
    virtual void OnBtnShowCardClick(Engine::Object* /*sender*/, bool /*show*/) {}

    // The chips.
    virtual void OnThrowChipStop(int /*seat*/) {}
    virtual void OnCollectChipStop() {}
    /// A side pot has been paid, and another pot waits.
    virtual void OnSeparatingAssignComplete() {}
    /// The last pot has been paid.
    virtual void OnAssignChipStop(int /*seat*/) {}
    virtual void PlayWinnerEffect(int /*seat*/, bool /*isBigWin*/) {}

    // The cards.
    virtual void OnOpenAllCardStop() {}
    virtual void OnDealerActionStop() {}
    virtual void OnRiverCardEffectEnd() {}
    virtual void OnRiverCardDelayEnd() {}

    // The local player's clock.
    virtual void OnHurryUp() {}
    virtual void OnClockStop() {}

    // The chest.
    virtual void UpdateUserMoney() {}
    /// True the first time in a run of the game.
    virtual bool TakeChestHint() { return false; }

    virtual void SendCommand(const Kx2::Command& /*command*/) {}
};
