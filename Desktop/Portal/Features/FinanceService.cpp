/*
 * Keeps prizes in a wallet per account until the game claims them, then credits them. Hold adds a
 * prize, and the wallet's client state decides whether the game hears a short notice, the whole
 * list or nothing. Handle moves that state forward as the game opens the service and asks for its
 * list, and signing out resets it. Claim pays through CreditPrize, which other services can call
 * directly.
 */
#include "Desktop/Portal/Features/FinanceService.h"

#include "Kobaltrix2/Common/Prize/PrizeCode.h"

#include <algorithm>

namespace Portal
{

namespace
{

constexpr std::uint8_t CLAIM_GRANTED = 1;

void Send(Session& session, const Kx2::Command& command)
{
    session.SendFromService(Kx2::ServiceType::FINANCE, command);
}

} // namespace

void CreditPrize(Context& context, Account& account, const std::string& prizeCode, std::uint32_t amount)
{
    // Coins are the second argument of Credit and diamonds the third, so a diamond prize passes 0
    // coins.
    if (prizeCode == Kx2::PrizeCode::LUMCOIN)
        context.Credit(account, amount);
    else if (prizeCode == Kx2::PrizeCode::DIAMOND)
        context.Credit(account, 0, amount);
}

FinanceService::FinanceService(Context& context) : m_context(context)
{
    context.HandleService(Kx2::ServiceType::FINANCE,
                          [this](Session& session, Kx2::Command& command) { Handle(session, command); });
}

void FinanceService::OnSignedOut(Session& session)
{
    // The prizes stay in the wallet; only the client state is reset, so Hold sends nothing after
    // the next sign-in until the game opens the service again.
    m_wallets[session.GetAccount().id].client = Client::ABSENT;
}

std::uint32_t FinanceService::Hold(AccountId account, const std::string& prizeCode, std::uint32_t amount,
                                   const std::wstring& name)
{
    const auto now = Vaskor::DateTime::Now();
    Wallet& wallet = m_wallets[account];
    // Ids are counted across all accounts and start at 1.
    wallet.prizes.push_back({.prizeId = ++m_lastPrizeId,
                             .prizeCode = prizeCode,
                             .amount = amount,
                             .name = name,
                             .reservedTimes = {now, now, now}});

    Session* session = m_context.FindSession(account);
    if (session && wallet.client == Client::OPENED)
        Send(*session, Kx2::Command(Kx2::FinanceCommand::HAS_PRIZES));
    else if (session && wallet.client == Client::LISTED)
        SendList(*session, wallet);
    return m_lastPrizeId;
}

void FinanceService::Handle(Session& session, const Kx2::Command& command)
{
    using Kind = Kx2::HAS_NOT_GOTTON_PRIZEITEM_TYPE;
    Wallet& wallet = m_wallets[session.GetAccount().id];
    switch (command.GetTypeAs<Kx2::FinanceRequest>())
    {
    case Kx2::FinanceRequest::OPEN:
    case Kx2::FinanceRequest::OPEN_WITH_NUMBER:
        wallet.client = Client::OPENED;
        // The game learns here of prizes that were held while it was away, since Hold sent no
        // notice for them.
        return Send(session,
                    Kx2::Command(Kx2::FinanceCommand::PENDING_KIND, wallet.prizes.empty() ? Kind::NONE : Kind::MIXED));
    case Kx2::FinanceRequest::PRIZE_LIST:
        wallet.client = Client::LISTED;
        return SendList(session, wallet);
    case Kx2::FinanceRequest::CLAIM:
        return Claim(session, wallet, command.ReadContent<Kx2::ReqPrizeIds>());
    default:
        return;
    }
}

void FinanceService::SendList(Session& session, const Wallet& wallet)
{
    for (const auto& part : m_sequences.Split(Kx2::FinanceCommand::PRIZE_LIST, wallet.prizes))
        Send(session, part);
}

void FinanceService::Claim(Session& session, Wallet& wallet, const Kx2::ReqPrizeIds& ids)
{
    // Results line up with the requested ids by position, and the slot of an id that is not found
    // keeps its empty value.
    Kx2::GetPrizeItemResult results{};
    for (std::size_t i = 0; i < ids.size(); ++i)
    {
        const auto prize = std::ranges::find(wallet.prizes, ids[i], &Kx2::PrizeItemContent::prizeId);
        if (prize == wallet.prizes.end())
            continue;
        CreditPrize(m_context, session.GetAccount(), prize->prizeCode, prize->amount);
        // Erasing at once means that an id repeated in the same request is not found the second
        // time and pays only once. It must follow the credit, which still reads the prize.
        wallet.prizes.erase(prize);
        results[i] = {CLAIM_GRANTED, ids[i]};
    }
    Send(session, Kx2::Command(Kx2::FinanceCommand::CLAIM_RESULT, results));
}

} // namespace Portal
