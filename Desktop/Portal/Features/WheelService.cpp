/*
 * Runs the refill wheel, with one free spin for each account and paid spins priced in diamonds or
 * coins. SendFreePlate draws the free fall and tells the game where to stop; the PLATE_ACK that
 * follows makes PayFreeSpin credit it. A paid spin is drawn, charged, answered and credited in a
 * single call to SellSpin. Both kinds draw through DrawFall, so a fixed fall governs both.
 */
#include "Desktop/Portal/Features/WheelService.h"

#include "Desktop/Portal/Features/FinanceService.h"
#include "Kobaltrix2/Common/Prize/PrizeCode.h"

namespace Portal
{

namespace
{

using Kx2::Command;
using Kx2::RefillWheelCommand;
using PrizeType = Kx2::RefillWheelPrizeType;

// Each side of the wheel repeats these coins, and then has one slot of diamonds.
constexpr std::array<std::uint32_t, 3> SIDE_COINS = {100, 200, 500};
constexpr std::uint32_t VALUABLE_MULTIPLE = 10;
constexpr std::uint32_t BOX_COINS = 300;

// Slots go in groups of four, three of coins and one of diamonds. With a multiple of 10 a group
// holds 1000, 2000 and 5000 coins and 20 diamonds. Slot numbers in the records start at 1, while
// falls are indexes from 0.
std::vector<Kx2::RefillWheelPrizeInfo> MakeSlots(PrizeType type, std::uint32_t multiple)
{
    std::vector<Kx2::RefillWheelPrizeInfo> slots;
    for (std::uint32_t slot = 0; slot < WheelService::SLOT_COUNT; ++slot)
    {
        if (const std::size_t place = slot % (SIDE_COINS.size() + 1); place < SIDE_COINS.size())
            slots.push_back(
                {slot + 1, Kx2::PrizeCode::LUMCOIN, L" Lumcoins", SIDE_COINS[place] * multiple, false, type});
        else
            slots.push_back({slot + 1, Kx2::PrizeCode::DIAMOND, L" diamonds", 2 * multiple, true, type});
    }
    return slots;
}

} // namespace

WheelService::WheelService(Context& context)
    : PokerFeature(context, Kx2::PokerServiceType::REFILL_WHEEL), m_freePrizes(MakeSlots(PrizeType::FREE, 1)),
      m_valuablePrizes(MakeSlots(PrizeType::VALUABLE, VALUABLE_MULTIPLE)), m_random(context.MakeRandom("wheel"))
{
    // Stands at index 16, which a random fall, 0 to 15, cannot reach. PayFreeSpin pays it on top
    // of the slot that was hit.
    m_freePrizes.push_back({SLOT_COUNT + 1, Kx2::PrizeCode::LUMCOIN, L" Lumcoins", BOX_COINS, false, PrizeType::BOX});

    // The game never asks for the free plate. Its first question about missions shows that it has begun to listen.
    context.HandlePoker(Kx2::PokerServiceModel::GetU2SCommandType(Kx2::PokerServiceType::BOX_MISSION),
                        [this](Session& session, Command&) {
                            // The insertion succeeds only for the first question after signing in,
                            // so later ones do not send the plate again. OnSignedOut removes the
                            // entry to allow a new greeting.
                            if (m_greeted.insert(session.GetAccount().id).second)
                                SendFreePlate(session);
                        });
}

void WheelService::OnSignedOut(Session& session)
{
    m_greeted.erase(session.GetAccount().id);
}

void WheelService::Handle(Session& session, const Command& command)
{
    switch (command.GetTypeAs<Kx2::RefillWheelRequest>())
    {
    case Kx2::RefillWheelRequest::FREE_PLATE:
        return SendFreePlate(session);
    case Kx2::RefillWheelRequest::PAY_PLATE:
        // Index 0 is only a filler here, since nothing has been drawn; the real fall goes out in
        // REPLY_PLATE.
        return Send(session, m_sequences.Split(RefillWheelCommand::PAY_PLATE, m_valuablePrizes, ValuableHint(0)));
    case Kx2::RefillWheelRequest::PLATE_ACK:
        return PayFreeSpin(session.GetAccount());
    case Kx2::RefillWheelRequest::DIAMOND_FALL:
        return SellSpin(session);
    default:
        return; // What the game says that it won is not trusted: the prize is paid by the portal's own draw.
    }
}

void WheelService::SendFreePlate(Session& session)
{
    FreeSpin& spin = m_freeSpins[session.GetAccount().id];
    if (spin.isUsed)
        return Send(session, Command(RefillWheelCommand::NO_PLATE, USER_GROUP));
    // The fall is kept until it is paid, so asking for the plate again does not give a new draw. A
    // fixed fall replaces one already drawn.
    if (!spin.fall || m_fixedFall)
        spin.fall = DrawFall();
    const Kx2::RefillWheelPlateHint hint{.state = Kx2::RefillWheelPlateState::PLAYABLE, .index = *spin.fall};
    Send(session, m_sequences.Split(RefillWheelCommand::FREE_PLATE, m_freePrizes, hint));
}

void WheelService::PayFreeSpin(Account& account)
{
    FreeSpin& spin = m_freeSpins[account.id];
    // Pays nothing for an acknowledgement that comes before a plate was sent or after the spin was
    // paid.
    if (spin.isUsed || !spin.fall)
        return;
    spin.isUsed = true;
    for (std::size_t slot = 0; slot < m_freePrizes.size(); ++slot)
    {
        // With fall 1 and the original prizes, this pays the slot's 200 coins and the box's 300.
        if (const auto& prize = m_freePrizes[slot]; slot == *spin.fall || prize.type == PrizeType::BOX)
            CreditPrize(GetContext(), account, prize.prizeCode, prize.amount);
    }
}

void WheelService::SellSpin(Session& session)
{
    const std::uint32_t fall = DrawFall();
    // Looked up before the debit, so a fall outside the list throws before the player is charged.
    const auto& prize = m_valuablePrizes.at(fall);
    // Debits one currency only: the coin price with no diamonds, or no coins with 5 diamonds.
    const bool isPaid =
        GetContext().Debit(session.GetAccount(), m_coinPrice.value_or(0), m_coinPrice ? 0 : PRICE_IN_DIAMONDS);
    const auto code = isPaid ? Kx2::RefillWheelChargeCode::SUCCESS : Kx2::RefillWheelChargeCode::TOO_POOR;
    Send(session, Command(RefillWheelCommand::CHARGE_RESULT, Kx2::DiamondComsuptionResult{.code = code}));
    if (!isPaid)
        return;
    Send(session, Command(RefillWheelCommand::REPLY_PLATE, ValuableHint(fall)));
    CreditPrize(GetContext(), session.GetAccount(), prize.prizeCode, prize.amount);
}

Kx2::RefillWheelPlateHint WheelService::ValuableHint(std::uint32_t fall) const
{
    return {.state = Kx2::RefillWheelPlateState::PLAYABLE,
            .index = fall,
            .payType = m_coinPrice ? Kx2::RefillWheelPayType::COINS : Kx2::RefillWheelPayType::DIAMONDS,
            .price = m_coinPrice.value_or(PRICE_IN_DIAMONDS)};
}

std::uint32_t WheelService::DrawFall()
{
    return m_fixedFall ? *m_fixedFall : std::uniform_int_distribution<std::uint32_t>(0, SLOT_COUNT - 1)(m_random);
}

} // namespace Portal
