#pragma once

#include "Desktop/Portal/Sequences.h"
#include "Desktop/Portal/Service.h"
#include "Kobaltrix2/UserClient/Models/Finance/FinanceRecords.h"

namespace Portal
{

/// Holds prizes until the game claims them. A claim moves the money, and is then confirmed.
class FinanceService : public Service
{
public:
    explicit FinanceService(Context& context);

    void OnSignedOut(Session& session) override;

    /// Keeps a prize for the account, tells its game if that is listening, and returns the prize's id.
    std::uint32_t Hold(AccountId account, const std::string& prizeCode, std::uint32_t amount, const std::wstring& name);
    [[nodiscard]] const std::vector<Kx2::PrizeItemContent>& GetHeld(AccountId account)
    {
        return m_wallets[account].prizes;
    }

private:
    /// A game asks for the list only once; after that it must be sent unasked.
    enum class Client
    {
        ABSENT,
        OPENED,
        LISTED
    };

    struct Wallet
    {
        std::vector<Kx2::PrizeItemContent> prizes;
        Client client = Client::ABSENT;
    };

    void Handle(Session& session, const Kx2::Command& command);
    void SendList(Session& session, const Wallet& wallet);
    void Claim(Session& session, Wallet& wallet, const Kx2::ReqPrizeIds& ids);

    Context& m_context;
    Sequences m_sequences;
    std::map<AccountId, Wallet> m_wallets;
    std::uint32_t m_lastPrizeId = 0;
};

/// Credits a prize if it is coins or diamonds.
void CreditPrize(Context& context, Account& account, const std::string& prizeCode, std::uint32_t amount);

} // namespace Portal
