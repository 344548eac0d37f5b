/*
 * Fetches the user's waiting money prizes and claims them batch by batch. Commands arrive on a
 * worker thread and only enter m_incoming; Process takes them out on the engine thread, where the
 * other state changes. After the opening request, a reply that tells of prizes triggers the list
 * request, the list fills m_items, and Process claims from there. A claim's result removes the
 * prizes it names, is acknowledged, and is reported through the callbacks.
 */
#include "KxMobile/Common/Finance/FinanceClientForIOS.h"

#include "Kobaltrix2/Common/IUserClient.h"
#include "Kobaltrix2/Common/Prize/PrizeCode.h"
#include "Kobaltrix2/UserClient/Models/WholeList.h"
#include "KxMobile/Platform/ResourceNames/Identity.h"
#include "Vaskor/ExceptionCatcher.h"
#include "Vaskor/Text/TextEncoding.h"

#include <utility>

namespace KxMobile
{

namespace
{

using Callbacks = FinanceClientCallbacks;
using PendingKind = Kx2::HAS_NOT_GOTTON_PRIZEITEM_TYPE;

constexpr const char* HANDLER_NAME = "FinanceClientForIOS";
/// A client whose number has one of these bits gives the number when it opens.
constexpr std::uint32_t NUMBERED_OPENING_MASK = 0xC;

/// What one claim brought in one currency.
struct Takings
{
    std::uint32_t total = 0;
    unsigned count = 0;
    std::string name;
};

} // namespace

FinanceClientForIOS::FinanceClientForIOS(std::shared_ptr<Kx2::IUserClient> userClient, std::uint32_t clientNumber)
    : m_userClient(std::move(userClient)), m_clientNumber(clientNumber)
{
}

FinanceClientForIOS::~FinanceClientForIOS()
{
    Stop();
}

void FinanceClientForIOS::Start()
{
    if (m_service)
        return;
    const auto service = m_userClient->CreateServiceClient(Kx2::ServiceType::FINANCE);
    // The handler's shared pointer keeps the client alive while the worker thread may still call
    // it. Client and service thus hold each other until Stop removes the handler.
    service->AddCommandHandler(HANDLER_NAME,
                               [self = shared_from_this()](const Kx2::Command& command) { self->OnCommand(command); });
    m_service = service;
}

void FinanceClientForIOS::Stop()
{
    // Stop may be called from a callback while Process is still emptying the queue. With the slot
    // cleared and the service gone, the remaining commands neither report nor send anything.
    m_callbacks.Set(nullptr);
    // Only once, or a successor's handler of the same name would go too.
    if (const auto service = std::exchange(m_service, nullptr))
        service->RemoveCommandHandler(HANDLER_NAME);
}

void FinanceClientForIOS::Process()
{
    if (!m_service)
        return;
    const auto keptAlive = shared_from_this(); // A callback may stop and drop this client.
    for (Kx2::Command command; m_incoming.TryPopFront(command);)
        Vaskor::CallGuarded([&] { CommandProcess(command); });

    // A frame sends the opening or a claim, not both, and a new claim waits until the outstanding
    // one has been answered.
    if (!m_isOpeningSent)
        SendOpening();
    else if (!m_items.empty() && !m_isClaimOutstanding)
        SendClaim();
}

void FinanceClientForIOS::CommandProcess(const Kx2::Command& command)
{
    switch (command.GetTypeAs<Kx2::FinanceCommand>())
    {
    case Kx2::FinanceCommand::PENDING_KIND:
        return OnIsHasNotPrizeType(command.ReadContent<PendingKind>());
    case Kx2::FinanceCommand::PRIZE_LIST:
        if (const auto items = Kx2::ReceiveWholeList(m_prizeReceiver, command))
            OnPrizeItems(*items);
        return;
    case Kx2::FinanceCommand::ATTAIN_LUMCOIN:
        return OnAttainTotalLumcoin(command.ReadContent<Kx2::AttainLumcoin>());
    case Kx2::FinanceCommand::CLAIM_RESULT:
        return OnGetPrizeResult(command.ReadContent<Kx2::GetPrizeItemResult>());
    case Kx2::FinanceCommand::HAS_PRIZES:
        return SendReqPacket();
    case Kx2::FinanceCommand::SYNC_MONEY:
        return OnNotifySyncMoney();
    case Kx2::FinanceCommand::ATTAIN_MONEY:
        return OnAttainTotalMoney(command.ReadContent<Kx2::AttainMoney>());
    default:
        return;
    }
}

void FinanceClientForIOS::OnIsHasNotPrizeType(PendingKind kind)
{
    // Kept even when it asks for nothing now, because a later HAS_PRIZES command sends the list
    // request with it. The range test relies on the order of the enumerators.
    m_pendingKind = kind;
    if (kind >= PendingKind::MONEY && kind <= PendingKind::MIXED)
        SendReqPacket();
}

void FinanceClientForIOS::OnPrizeItems(const std::vector<Kx2::PrizeItemContent>& items)
{
    for (const auto& item : items)
    {
        // Other kinds of prize are left alone, as are those already received or worth nothing. A
        // prize listed again replaces its entry, since the map is keyed by id.
        const bool isMoney = item.prizeCode == Kx2::PrizeCode::LUMCOIN || item.prizeCode == Kx2::PrizeCode::DIAMOND;
        if (isMoney && !item.isReceived && item.amount != 0)
            m_items[item.prizeId] = {item.prizeId, item.amount, Vaskor::NarrowString(item.name), item.prizeCode};
    }
}

void FinanceClientForIOS::OnAttainTotalLumcoin(const Kx2::AttainLumcoin& attained)
{
    // Replaces the earlier record rather than adding to it, so the next synchronisation
    // acknowledges the latest amount only.
    m_attained = attained;
    m_callbacks.Call(&Callbacks::OnAttainTotalLumcoin, attained.amount, "");
}

void FinanceClientForIOS::OnGetPrizeResult(const Kx2::GetPrizeItemResult& results)
{
    Takings coins;
    Takings diamonds;
    for (const auto& result : results)
    {
        const auto found = m_items.find(result.prizeId);
        // Zero is what an unused slot of a claim holds. Skipping unknown ids also keeps a repeated
        // result from counting twice, as its entry is already erased.
        if (result.prizeId == 0 || found == m_items.end())
            continue;
        const EXCHANGE_ITEM_DATA& item = found->second;
        Takings& takings = item.prizeCode == Kx2::PrizeCode::LUMCOIN ? coins : diamonds;
        takings.total += item.amount;
        // Coin prizes of 100 and 50 give a total of 150 under the general text, while a single
        // diamond prize keeps its own name.
        takings.name = ++takings.count == 1 ? item.name : ResourceNames::TEXT_AUTO_CLAIM;
        // Must come last, because item refers into the erased entry.
        m_items.erase(found);
    }
    if (coins.count == 0 && diamonds.count == 0)
        return;

    // Goes out before the callbacks, since one of them may call Stop, after which Send does
    // nothing.
    Send(Kx2::Command(Kx2::FinanceRequest::ACKNOWLEDGE, coins.total, diamonds.total));
    // Lets Process claim again; prizes that the result did not name are still in m_items and go
    // into a later claim.
    m_isClaimOutstanding = false;
    if (coins.total != 0)
        m_callbacks.Call(&Callbacks::OnAttainTotalMoney, Callbacks::LUMCOIN, static_cast<int>(coins.total), coins.name);
    if (diamonds.total != 0)
        m_callbacks.Call(&Callbacks::OnAttainTotalMoney, Callbacks::DIAMOND, static_cast<int>(diamonds.total),
                         diamonds.name);
}

void FinanceClientForIOS::OnNotifySyncMoney()
{
    // Emptying the record in the same step keeps a second synchronisation from acknowledging the
    // same coins again.
    if (const auto attained = std::exchange(m_attained, {}); attained.count >= 1)
        Send(Kx2::Command(Kx2::FinanceRequest::ACKNOWLEDGE, attained.amount));
}

void FinanceClientForIOS::OnAttainTotalMoney(const Kx2::AttainMoney& attained)
{
    // Only the coins are remembered for the acknowledgement; diamonds are just reported.
    m_attained = attained.coins;
    if (attained.coins.count != 0)
        m_callbacks.Call(&Callbacks::OnAttainTotalMoney, Callbacks::LUMCOIN, attained.coins.amount,
                         ResourceNames::TEXT_AUTO_CLAIM);
    if (attained.diamondCount != 0)
        m_callbacks.Call(&Callbacks::OnAttainTotalMoney, Callbacks::DIAMOND, attained.diamondAmount,
                         ResourceNames::TEXT_AUTO_CLAIM);
}

void FinanceClientForIOS::Send(const Kx2::Command& command)
{
    if (m_service)
        m_service->SendCommand(command);
}

void FinanceClientForIOS::SendOpening()
{
    m_isOpeningSent = true;
    // The mask covers the bits worth 4 and 8, so client 20 (16 + 4) sends its number, while 3 and
    // 16 open without one.
    if ((m_clientNumber & NUMBERED_OPENING_MASK) != 0)
        Send(Kx2::Command(Kx2::FinanceRequest::OPEN_WITH_NUMBER, m_clientNumber));
    else
        Send(Kx2::Command(Kx2::FinanceRequest::OPEN));
}

void FinanceClientForIOS::SendReqPacket()
{
    // The pending kind is used up only by the call that really sends; later calls leave it in
    // place.
    if (!std::exchange(m_isListRequested, true))
        Send(Kx2::Command(Kx2::FinanceRequest::PRIZE_LIST, std::exchange(m_pendingKind, PendingKind::NONE)));
}

void FinanceClientForIOS::SendClaim()
{
    m_isClaimOutstanding = true;
    Kx2::ReqPrizeIds ids{};
    auto item = m_items.begin();
    // Takes the lowest ids first and stops when slots or prizes run out. Spare slots stay zero,
    // and surplus prizes wait for another claim. Entries remain in m_items because the result
    // handler needs their amounts and names.
    for (auto id = ids.begin(); id != ids.end() && item != m_items.end(); ++id, ++item)
        *id = item->first;
    Send(Kx2::Command(Kx2::FinanceRequest::CLAIM, ids));
}

} // namespace KxMobile
