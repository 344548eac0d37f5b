/*
 * Runs the slot machine's exchange with the service, and carries ranking commands inside it.
 * Settings and the running flag are stored as they arrive, because PlayerBet depends on both,
 * while the other slot records go straight to the callbacks. Ranking commands are wrapped in
 * RANKING on the way out, and unwrapped for the ranking model on the way in.
 */
#include "Kobaltrix2/UserClient/Models/Slot/PokerSlotModel.h"

#include "Kobaltrix2/UserClient/Models/Ranking/RankingModel.h"

#include <algorithm>

namespace Kx2
{

PokerSlotModel::PokerSlotModel(std::shared_ptr<IServiceClientForUser> service)
    : PokerServiceModel(std::move(service), PokerServiceType::POKER_SLOT)
{
}

void PokerSlotModel::Start()
{
    RequestPokerSlot();
    m_ranking = std::make_shared<RankingModel>();
    // The sender holds this model weakly: a shared pointer here would form a cycle, since this
    // model owns the ranking model.
    m_ranking->SetRankingCmdSender([weak = weak_from_this()](const Command& command) {
        if (const auto self = weak.lock())
            self->SendSlotRankingCommand(command);
    });
    // Comes after the ranking model is made, because OnRankingCommand drops an answer that finds
    // none.
    RequestSlotRank();
}

void PokerSlotModel::RequestPokerSlot()
{
    if (CanRequest("RequestPokerSlot"))
        SendCommand(Command(PokerSlotCommand::RUNNING));
}

void PokerSlotModel::PlayerBet(PokerSlotMode mode)
{
    // With settings of mode 1 at 100 and mode 2 at 500, mode 2 bets 500. The first match counts.
    const auto setting = std::ranges::find(m_settings, mode, &PokerSlotSetting::mode);
    if (m_isRunning && setting != m_settings.end())
        SendCommand(Command(PokerSlotCommand::BET, PokerSlotPlayerBetData{mode, setting->bet}));
}

void PokerSlotModel::RequestSlotRank()
{
    SendSlotRankingCommand(Command(RankingRequest::LIST));
}

void PokerSlotModel::SetSlotRankingCallBack(RankingBaseModelCallbacks* callbacks)
{
    // Before Start the callbacks are dropped, not kept for later.
    if (m_ranking)
        m_ranking->SetCallBackDelegate(callbacks);
}

void PokerSlotModel::Handle(const Command& command)
{
    using Callbacks = PokerSlotModelCallbacks;
    switch (command.GetTypeAs<PokerSlotCommand>())
    {
    case PokerSlotCommand::BET:
        return Report(command, &Callbacks::OnPlayerBetResult);
    case PokerSlotCommand::PRIZE:
        return Report(command, &Callbacks::OnPlayerBetPrize);
    case PokerSlotCommand::GOT_JACKPOT:
        return Report(command, &Callbacks::OnPlayerGotJP);
    case PokerSlotCommand::GOT_BOX:
        return Report(command, &Callbacks::OnPlayerGotBox);
    case PokerSlotCommand::DECREASE_MONEY:
        return Report(command, &Callbacks::OnPlayerDecreaseMoney);
    case PokerSlotCommand::INCREASE_MONEY:
        return Report(command, &Callbacks::OnPlayerIncreaseMoney);
    case PokerSlotCommand::JACKPOTS:
        return Report(command, &Callbacks::OnPokerSlotJP);
    case PokerSlotCommand::SCORE_DOUBLE:
        return Report(command, &Callbacks::OnIsScoreDouble);
    case PokerSlotCommand::SETTINGS:
        m_settings = command.ReadContent<PokerSlotPlayerSlotSetting>();
        return m_callbacks.Call(&Callbacks::OnPlayerSlotSetting, m_settings);
    case PokerSlotCommand::RUNNING:
        // Stored first, so that IsRunning agrees with the flag inside the callback.
        m_isRunning = command.ReadContent<bool>();
        return m_callbacks.Call(&Callbacks::OnPokerSlotRunning, m_isRunning);
    case PokerSlotCommand::RANKING:
        return OnRankingCommand(command);
    default:
        return;
    }
}

void PokerSlotModel::OnRankingCommand(const Command& command)
{
    // The copy keeps the ranking model alive through both calls, even if a callback led to its
    // replacement.
    if (const auto ranking = m_ranking)
    {
        ranking->OnCommand(command.ReadContent<Command>());
        // No view steps this model, and its queue must not grow for ever.
        ranking->CommandProcess();
    }
}

void PokerSlotModel::SendSlotRankingCommand(const Command& command)
{
    SendCommand(Command(PokerSlotCommand::RANKING, command));
}

} // namespace Kx2
