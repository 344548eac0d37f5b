/*
 * Seats players at tables and passes their game commands on to the table where they sit. A request
 * for a seat goes through Allocate, which has Judge check it, debits the bring-in, and admits the
 * player to a table picked by ChooseTable. Players told to wait stay in m_waiting until
 * SeatWaitingPlayers tries again. m_script holds prepared hands, bots and refusals, and is handed
 * to each table when it is opened.
 */
#include "Desktop/Portal/Game/Dealer.h"

#include "Desktop/Portal/Game/Table.h"

namespace Portal
{

Dealer::Dealer(Context& context) : m_context(context)
{
    context.HandleGame([this](Session& session, Kx2::Command& command) { OnCommand(session, command); });
}

// Defined here, where Table.h is included, because deleting a Table through its unique_ptr needs
// the complete type.
Dealer::~Dealer() = default;

void Dealer::OnCommand(Session& session, Kx2::Command& command)
{
    const AccountId account = session.GetAccount().id;
    Table* table = FindTable(account);
    switch (command.GetType())
    {
    case LobbyToServer::REQUEST_THEME_PLAYER_INFO:
        SendThemePlayerInfo(session);
        break;
    case LobbyToServer::REQUEST_ALLOCATED:
        Allocate(session, command.ReadContent<RequestAllocated>());
        break;
    case LobbyToServer::CANCEL_ALLOCATED:
        m_waiting.erase(account);
        // True if the player was not yet seated, so that there was still something to cancel.
        session.SendFromGame(Kx2::Command(LobbyToClient::CANCEL_ALLOCATED_ACK, CancelAllocatedAck{table == nullptr}));
        break;
    case LobbyToServer::REQUEST_LEAVE:
        Expel(account, LeaveReason::SUCCESS);
        break;
    case TableToServer::PLAYER_BET:
        // Remembered even when the player sits at no table.
        m_lastBet = command.ReadContent<PlayerBet>();
        if (table != nullptr)
        {
            table->OnBet(account, m_lastBet);
        }
        break;
    default:
        if (table != nullptr)
        {
            table->OnCommand(account, command);
        }
    }
}

void Dealer::OnLeaving(Session& session)
{
    const AccountId account = session.GetAccount().id;
    if (Table* table = FindTable(account))
    {
        // Passes no leave reason, unlike Expel, which gives the table one.
        table->Remove(account, std::nullopt);
    }
    m_waiting.erase(account);
    m_previousRooms.erase(account);
}

void Dealer::SendThemePlayerInfo(Session& session) const
{
    const Theme& theme = *session.GetTheme();
    ThemePlayerInfo info;
    info.smallBlind = theme.smallBlind;
    info.turnTime = static_cast<std::uint32_t>(m_script.turnTime.count());
    info.showCardTime = static_cast<std::uint32_t>(m_script.showCardTime.count());
    info.bringInMinimum = theme.minimumBringIn;
    info.bringInMaximum = theme.maximumBringIn;
    session.SendFromGame(Kx2::Command(LobbyToClient::THEME_PLAYER_INFO, info));
}

void Dealer::Allocate(Session& session, const RequestAllocated& request)
{
    Account& account = session.GetAccount();
    AllocatedReason reason = Judge(session, request);
    // Money is taken only after Judge has accepted. Judge compares the account with the theme's
    // minimum, not with the request: with a minimum of 1000, an account of 1500 asking for 2000
    // passes it, and it is the failed debit that gives NO_MONEY.
    if (reason == AllocatedReason::SUCCESS && !m_context.Debit(account, request.bringInMoney))
    {
        reason = AllocatedReason::NO_MONEY;
    }

    // Drops an older waiting request, so that at most the newest one is kept.
    m_waiting.erase(account.id);
    if (reason == AllocatedReason::WAITING)
    {
        m_waiting[account.id] = request;
    }
    if (reason != AllocatedReason::SUCCESS)
    {
        session.SendFromGame(Kx2::Command(LobbyToClient::ALLOCATED_RESULT, AllocatedResult{reason, 0, {}}));
        return;
    }

    Table& table = ChooseTable(*session.GetTheme(), account.id);
    // Lets ChooseTable avoid this room next time, so a player who leaves and asks again is moved
    // to another.
    m_previousRooms[account.id] = table.GetRoomIndex();
    table.Admit(account, request);
}

AllocatedReason Dealer::Judge(Session& session, const RequestAllocated& request)
{
    const Theme& theme = *session.GetTheme();
    // A scripted refusal comes before all other checks and is used up by one request. It is also
    // the only way for WAITING to be returned.
    if (const auto refusal = std::exchange(m_script.refuseNextAllocation, std::nullopt))
    {
        return *refusal;
    }
    if (FindTable(session.GetAccount().id) != nullptr)
    {
        return AllocatedReason::FAILED;
    }
    if (session.GetAccount().money < theme.minimumBringIn)
    {
        return AllocatedReason::NO_MONEY;
    }
    if (request.bringInMoney < theme.minimumBringIn || request.bringInMoney > theme.maximumBringIn)
    {
        return AllocatedReason::MONEY_RANGE_ERROR;
    }
    return AllocatedReason::SUCCESS;
}

Table* Dealer::FindTable(AccountId account) const
{
    for (const auto& table : m_tables)
    {
        if (table->FindSeat(account))
        {
            return table.get();
        }
    }
    return nullptr;
}

Table& Dealer::ChooseTable(const Theme& theme, AccountId account)
{
    for (const auto& table : m_tables)
    {
        if (table->Welcomes(theme) && table->GetRoomIndex() != m_previousRooms[account])
        {
            return *table;
        }
    }
    return OpenTable(theme);
}

Table& Dealer::OpenTable(const Theme& theme)
{
    // Closed tables are destroyed here, when another is opened, and not at the moment they close.
    // A pointer to a closed table must not be kept past this call.
    std::erase_if(m_tables, [](const auto& table) { return table->IsClosed(); });
    return *m_tables.emplace_back(std::make_unique<Table>(m_context, m_script, theme, ++m_lastRoomIndex));
}

std::vector<AccountId> Dealer::GetTableMates(AccountId account) const
{
    const Table* table = FindTable(account);
    return table != nullptr ? table->GetPlayers() : std::vector<AccountId>();
}

void Dealer::Stack(HandScript hand)
{
    std::mt19937 trial;
    // A trial run with a throwaway generator, whose result is dropped: if Shuffle throws for this
    // deck, the hand is not queued.
    std::ignore = Shuffle(trial, hand.deck);
    m_script.hands.push_back(std::move(hand));
}

void Dealer::StartBotHand(const Theme& theme, Street holdAt)
{
    // Checked before the script is changed or a table is opened, so a refused call leaves both as
    // they were.
    if (m_script.botSeats.size() < 2)
    {
        throw std::logic_error("A hand needs two bots");
    }
    m_script.holdAt = holdAt;
    OpenTable(theme).StartHand();
}

void Dealer::Release()
{
    m_script.holdAt.reset();
    for (const auto& table : m_tables)
    {
        table->Release();
    }
}

bool Dealer::PlayBot(Move move)
{
    // Stops at the first table that accepts the move, so one call plays at most one bot. Returns
    // false if no table does.
    return std::any_of(m_tables.begin(), m_tables.end(), [&](const auto& table) { return table->PlayBot(move); });
}

void Dealer::SeatWaitingPlayers()
{
    // Walks a map taken out of m_waiting, because Allocate erases from that member and may add to
    // it. A player told to wait again stays for the next call.
    for (const auto& [account, request] : std::exchange(m_waiting, {}))
    {
        // Needs a session for each waiting account; OnLeaving erases the entry of a player who
        // leaves.
        Allocate(*m_context.FindSession(account), request);
    }
}

void Dealer::Expel(AccountId account, LeaveReason reason)
{
    if (Table* table = FindTable(account))
    {
        table->Remove(account, reason);
    }
}

TableView Dealer::GetTable() const
{
    // Shows the table opened last, or an empty view if there is none.
    return m_tables.empty() ? TableView() : m_tables.back()->GetView();
}

TableView Dealer::GetTableOf(AccountId account) const
{
    const Table* table = FindTable(account);
    return table != nullptr ? table->GetView() : TableView();
}

} // namespace Portal
