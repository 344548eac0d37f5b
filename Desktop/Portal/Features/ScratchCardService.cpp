/*
 * Keeps two queues of prizes for each account and answers the FINANCE commands about them in JSON.
 * Give fills the first queue, cards, which the player claims singly through Settle or all together
 * through ClaimAll. ClaimAll credits money prizes at once and moves the others to the second
 * queue, undecided, which WEB_PRIZE requests then settle one by one. Replies are built from the
 * queues after a claim has changed them.
 */
#include "Desktop/Portal/Features/ScratchCardService.h"

#include "Kobaltrix2/Common/Json/JsonCommand.h"

#include <functional>

namespace Portal
{

namespace
{

using Kx2::JsonValue;
using Type = Kx2::ScratchCardCommand;

JsonValue Named(const std::string& key, const JsonValue& member)
{
    JsonValue json;
    json.SetValue(key, member);
    return json;
}

JsonValue ToJson(const Kx2::ScratchCardPrize& prize)
{
    JsonValue json;
    json.SetString("cd", prize.code.ToString());
    json.SetInt("am", prize.amount);
    json.SetBool("isRare", prize.isRare);
    return json;
}

} // namespace

ScratchCardService::ScratchCardService(Context& context) : m_context(context)
{
    context.HandleServicePass(Kx2::ServiceType::FINANCE,
                              [this](Session& session, Kx2::Command& command) { Handle(session, command); });
}

void ScratchCardService::Give(AccountId account, const Kx2::ScratchCardPrize& prize, std::size_t cards)
{
    // Appends copies at the back, while claims take from the front, so prizes come up in the order
    // they were given. Zero cards add nothing.
    Prizes& held = m_holdings[account].cards;
    held.insert(held.end(), cards, prize);
}

void ScratchCardService::Handle(Session& session, const Kx2::Command& command)
{
    const auto send = [&session](Type type, const JsonValue& json) {
        session.SendFromService(Kx2::ServiceType::FINANCE, Kx2::JsonCommand(type, json));
    };
    Account& account = session.GetAccount();
    Holding& holding = m_holdings[account.id];
    const auto request = command.ReadContent<JsonValue>();
    switch (command.GetTypeAs<Type>())
    {
    case Type::PROMOTION:
        return send(Type::PROMOTION, Named("promotion", NextCard(holding.cards, holding.email)));
    case Type::NEXT_CARD:
        return send(Type::NEXT_CARD, NextCard(holding.cards, holding.email));
    case Type::CLAIM_NEXT:
        // Permit takes the queue by reference and runs after Settle, so its count leaves out the
        // card just claimed: of 3 cards, it reports 2.
        return send(Type::CLAIM_NEXT, Permit(Settle(account, holding.cards, request), holding.cards));
    case Type::CLAIM_ALL:
        return send(Type::CLAIM_ALL, ClaimAll(account));
    case Type::WEB_PRIZE:
        // The next undecided prize is sent only if this one was settled and another remains. A
        // failure, or settling the last one, is answered as CLAIM_NEXT with the count of the
        // ordinary cards.
        if (const auto result = Settle(account, holding.undecided, request);
            result != Kx2::SCRATCH_CLAIMED || holding.undecided.empty())
            return send(Type::CLAIM_NEXT, Permit(result, holding.cards));
        return send(Type::WEB_PRIZE, NextCard(holding.undecided, holding.email));
    default:
        return;
    }
}

// Changes nothing unless it returns SCRATCH_CLAIMED: a request without a readable agreement, or
// one that neither exchanges the prize nor gives an email, leaves the prize in front for another
// try. The caller chooses the queue, so the same steps serve both cards and undecided.
Kx2::ScratchCardResult ScratchCardService::Settle(Account& account, Prizes& prizes, const JsonValue& request)
{
    if (prizes.empty())
        return Kx2::SCRATCH_NOTHING_LEFT;
    JsonValue json;
    Kx2::ScratchCardWebPrizeAgreement agreement;
    if (!request.QueryValue("agreement", json) || !json.QueryBool("exi", agreement.exchange) ||
        !json.QueryString("em", agreement.email))
        return Kx2::SCRATCH_FAILED;

    const Kx2::ScratchCardPrize& prize = prizes.front();
    // Money is credited whatever the agreement says. Other prizes are either exchanged for their
    // value or, with an email given, credited with nothing while the address is kept for later
    // replies.
    if (prize.code.IsMoney())
        m_context.Credit(account, static_cast<std::uint32_t>(prize.amount));
    else if (agreement.exchange)
        m_context.Credit(account, static_cast<std::uint32_t>(prize.GetExchangeValue()));
    else if (agreement.email.empty())
        return Kx2::SCRATCH_FAILED;
    else
        m_holdings[account.id].email = agreement.email;
    // The reference to the prize dies here, so the crediting has to come first.
    prizes.pop_front();
    return Kx2::SCRATCH_CLAIMED;
}

JsonValue ScratchCardService::ClaimAll(Account& account)
{
    // Rare coins, then cash, then the rest: the game gives the leading entries pages of their own, and stops at cash.
    const auto rank = [](const Kx2::ScratchCardPrize& prize) {
        // The map sorts by std::greater, so true comes before false and larger amounts come first
        // within a group. Prizes of equal rank share an entry: three ordinary money cards of 500
        // give one entry with a total of 3 and one credit of 1500.
        return std::tuple(prize.code.IsMoney() && prize.isRare, !prize.code.IsMoney(), prize.amount);
    };
    Holding& holding = m_holdings[account.id];
    std::map<std::tuple<bool, bool, std::int32_t>, Prizes, std::greater<>> categories;
    // Empties the queue before anything is paid, so the count in the reply is 0 and a second claim
    // finds nothing.
    for (const auto& prize : std::exchange(holding.cards, {}))
        categories[rank(prize)].push_back(prize);

    JsonValue list = JsonValue::EmptyArray();
    for (const auto& [key, prizes] : categories)
    {
        const Kx2::ScratchCardPrize& prize = prizes.front();
        if (prize.code.IsMoney())
            m_context.Credit(account, static_cast<std::uint32_t>(prize.amount * std::ssize(prizes)));
        else
            holding.undecided.insert(holding.undecided.end(), prizes.begin(), prizes.end());
        JsonValue entry = ToJson(prize);
        entry.SetInt("total", static_cast<std::int32_t>(prizes.size()));
        list.Append(entry);
    }

    JsonValue permit = Named("pl", list);
    permit.SetInt("rt", categories.empty() ? Kx2::SCRATCH_NOTHING_LEFT : Kx2::SCRATCH_CLAIMED);
    permit.SetValue("rs", Info(holding.cards));
    return Named("permit", permit);
}

JsonValue ScratchCardService::Info(const Prizes& prizes) const
{
    JsonValue info;
    info.SetString("ft", "NO");
    info.SetUint("tc", static_cast<std::uint32_t>(prizes.size()));
    info.SetString("hm", m_state);
    return info;
}

JsonValue ScratchCardService::NextCard(const Prizes& prizes, const std::string& email) const
{
    JsonValue card = Named("info", Info(prizes));
    // An empty queue is shown as a default prize, so the reply keeps its shape.
    card.SetValue("prize", ToJson(prizes.empty() ? Kx2::ScratchCardPrize() : prizes.front()));
    card.SetString("email", email);
    return card;
}

JsonValue ScratchCardService::Permit(Kx2::ScratchCardResult result, const Prizes& cards) const
{
    JsonValue permit = Named("info", Info(cards));
    permit.SetInt("result", result);
    return Named("permit", permit);
}

} // namespace Portal
