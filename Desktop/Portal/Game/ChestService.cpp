/*
 * Keeps a countdown for each account and pays coins when the chest is opened after it has run out.
 * No timer runs: Count works out the time passed whenever a chest is touched. SendInfo starts or
 * resumes the clock, and OnLeaving pauses it.
 */
#include "Desktop/Portal/Game/ChestService.h"

#include "Kobaltrix2/Common/Command.h"
#include "Kobaltrix2/Common/Table/ChestRecords.h"

namespace Portal
{

ChestService::ChestService(Context& context) : m_context(context)
{
    context.HandleGame([this](Session& session, Kx2::Command& command) {
        if (command.GetType() == TableToServer::REQUEST_CHEST_INFO)
        {
            SendInfo(session);
        }
        else if (command.GetType() == TableToServer::OPEN_CHEST)
        {
            Open(session);
        }
    });
}

void ChestService::OnLeaving(Session& session)
{
    // Count has to deduct the time played before the clock is paused, or that time would be lost.
    Count(session.GetAccount().id).countedUntil.reset();
}

void ChestService::SetTimeLeft(AccountId account, std::chrono::seconds time)
{
    Count(account).timeLeft = time;
}

ChestService::Chest& ChestService::Count(AccountId account)
{
    Chest& chest = m_chests[account];
    if (chest.countedUntil)
    {
        const auto now = m_context.GetTimers().Now();
        // Never takes more than is left, so the time stops at zero: 5 s left after 8 s passed
        // gives 0, not -3.
        chest.timeLeft -= std::min(chest.timeLeft, now - *chest.countedUntil);
        chest.countedUntil = now;
    }
    return chest;
}

void ChestService::SendInfo(Session& session)
{
    Chest& chest = Count(session.GetAccount().id);
    // Starts a paused clock. For a running one, Count has just set the same point.
    chest.countedUntil = m_context.GetTimers().Now();

    // Rounded up, so that the game's countdown never ends before ours.
    PlayerChestInfo info;
    info.first.secondsLeft =
        static_cast<std::uint32_t>(std::chrono::ceil<std::chrono::seconds>(chest.timeLeft).count());
    info.first.state = info.first.secondsLeft == 0 ? ChestState::READY : ChestState::COUNTING;
    session.SendFromGame(Kx2::Command(TableToClient::PLAYER_CHEST_INFO, info));
}

void ChestService::Open(Session& session)
{
    Chest& chest = Count(session.GetAccount().id);
    OpenChestInfo info;
    if (chest.timeLeft.count() > 0)
    {
        info.result = OpenChestResult::TOO_EARLY;
    }
    else
    {
        // The next wait begins now, because Count has already moved a running clock up to the
        // present.
        chest.timeLeft = WAIT;
        info.amount = PRIZE_COINS;
        m_context.Credit(session.GetAccount(), PRIZE_COINS);
    }
    session.SendFromGame(Kx2::Command(TableToClient::OPEN_CHEST_INFO, info));
}

} // namespace Portal
