#pragma once

#include "Desktop/Portal/Service.h"
#include "Kobaltrix2/Common/Prize/ScratchCardRecords.h"

#include <deque>

namespace Portal
{

/// The finance service's scratch cards. Nobody has any until they are given.
class ScratchCardService : public Service
{
public:
    explicit ScratchCardService(Context& context);

    void Give(AccountId account, const Kx2::ScratchCardPrize& prize, std::size_t cards = 1);
    /// See Kx2::ScratchCardInfo::hm.
    void SetState(const std::string& state) { m_state = state; }

private:
    using Prizes = std::deque<Kx2::ScratchCardPrize>;

    struct Holding
    {
        Prizes cards;
        /// Cash that a claim of all cards has uncovered, and that waits for the player's agreement.
        Prizes undecided;
        std::string email;
    };

    void Handle(Session& session, const Kx2::Command& command);
    /// Pays the first of the prizes as agreed, and takes it off the list.
    Kx2::ScratchCardResult Settle(Account& account, Prizes& prizes, const Kx2::JsonValue& request);
    [[nodiscard]] Kx2::JsonValue ClaimAll(Account& account);
    [[nodiscard]] Kx2::JsonValue Info(const Prizes& prizes) const;
    [[nodiscard]] Kx2::JsonValue NextCard(const Prizes& prizes, const std::string& email) const;
    [[nodiscard]] Kx2::JsonValue Permit(Kx2::ScratchCardResult result, const Prizes& cards) const;

    Context& m_context;
    std::string m_state = "NO";
    std::map<AccountId, Holding> m_holdings;
};

} // namespace Portal
