/*
 * Runs one timed offer from the service's command to the confirmed purchase. Commands queue as
 * they arrive and Process reads them; ReqPurchase asks for a login code, OnReplyLcEncode keeps it,
 * and the next Process passes it to the store. OnGooglePlayResult then files the product id as
 * pending, and Process retries the confirmation while the list is not empty. Methods call one
 * another with m_mutex held, so it has to be re-entrant.
 */
#include "Kobaltrix2/UserClient/Models/Deposit/DepositFavorModel.h"

#include "Kobaltrix2/Common/IUserClient.h"
#include "Vaskor/ExceptionCatcher.h"
#include "Vaskor/TickClock.h"
#include "Vaskor/Trace.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Kx2
{

namespace
{

constexpr const char* HANDLER_NAME = "DEPOSIT_FAVOR_MODEL";
constexpr std::int32_t MS_PER_SECOND = 1000;
// The most whole seconds whose milliseconds fit an int32: 2147483 gives 2147483000, and one more
// would pass 2147483647.
constexpr std::int32_t MAX_SECONDS = std::numeric_limits<std::int32_t>::max() / MS_PER_SECOND;

} // namespace

void DepositFavorModel::SetStore(std::shared_ptr<IPurchaseStore> store)
{
    const Vaskor::Mutex::UniqueLock lock(m_mutex);
    m_store = std::move(store);
}

void DepositFavorModel::Init(std::shared_ptr<IUserClient> userClient, std::uint16_t lcKind)
{
    const Vaskor::Mutex::UniqueLock lock(m_mutex);
    if (!userClient || userClient == m_userClient)
        return;
    // Must run while m_service is still the old client, from which it removes the handler and to
    // which it leaves unsent purchases.
    End();
    // End returns early if there was no client, so a listener set before the first Init is cleared
    // here.
    m_callbacks.Set(nullptr);
    m_service = userClient->CreateServiceClient(ServiceType::PUPPET);
    m_userClient = std::move(userClient);
    m_lcKind = static_cast<std::uint8_t>(lcKind);
    m_pending = std::make_shared<PendingPurchases>(m_service);
    m_service->AddCommandHandler(HANDLER_NAME, [this](const Command& command) { OnCommand(command); });
}

void DepositFavorModel::End()
{
    const Vaskor::Mutex::UniqueLock lock(m_mutex);
    if (!m_userClient)
        return;
    m_service->RemoveCommandHandler(HANDLER_NAME);
    // Send is also true for an empty list, so a handover happens only when something waits. It
    // needs m_service, which is reset further down.
    if (!m_pending->Send())
        HandOverPending();
    m_pending.reset();
    m_incoming.Clear();
    m_callbacks.Set(nullptr);
    m_service.reset();
    m_userClient.reset();
    m_lcKind = 0;
    m_lcState = LcState::IDLE;
    m_lcCode.clear();
    m_offer = {};
    // Empty rather than 0, so that GetRemainTime answers NO_TIME again.
    m_durationMs.reset();
}

void DepositFavorModel::HandOverPending()
{
    // The service client holds them from now on, and sends them without a word to any view.
    std::erase_if(m_handedOver, [](const auto& entry) { return entry.expired(); });
    std::shared_ptr<PendingPurchases> handedOver;
    for (const auto& entry : m_handedOver)
    {
        // If an earlier End already left a list with this same client, that list takes the new
        // purchases and its handler stays in place.
        if (auto candidate = entry.lock(); candidate && candidate->IsFor(m_service))
            handedOver = std::move(candidate);
    }
    if (handedOver)
    {
        m_pending->MoveTo(*handedOver);
    }
    else
    {
        handedOver = m_pending;
        // The handler's copy keeps the list alive once End drops m_pending; m_handedOver holds it
        // only weakly.
        m_service->SetChangeStateHandler([handedOver](ServiceUserState state) {
            if (state == ServiceUserState::AVAILABLE)
                handedOver->Send();
        });
        m_handedOver.push_back(handedOver);
    }
    // The service may have come up since they were last tried, before the handler was there to hear of it.
    handedOver->Send();
}

void DepositFavorModel::SetCallBackDelegate(DepositFavorModelCallbacks* callbacks)
{
    const Vaskor::Mutex::UniqueLock lock(m_mutex);
    m_callbacks.Set(callbacks);
}

void DepositFavorModel::Process()
{
    const Vaskor::Mutex::UniqueLock lock(m_mutex);
    // The IsEmpty test matters: Send succeeds on an empty list, so without it FavorResultOK would
    // be called every frame.
    if (m_userClient && !m_pending->IsEmpty() && m_service->GetState() == ServiceUserState::AVAILABLE)
        ConfirmPurchase();

    if (Command command; m_incoming.TryPopFront(command))
        Vaskor::CallGuarded([&] { TakeOffer(command); });

    // Positive seconds mark an offer not yet closed. EndOffer sets them back to -1, so
    // FavorTimeEnd comes once per offer, and not after a purchase.
    if (m_offer.seconds > 0 && !IsAllow())
    {
        EndOffer();
        m_callbacks.Call(&DepositFavorModelCallbacks::FavorTimeEnd);
    }

    // The code may arrive on any thread, but the store is to be called on the engine thread, so
    // the request waits for this step.
    if (m_lcState == LcState::RECEIVED)
        RequestGooglePlayPurchase();
}

void DepositFavorModel::ReqFavorInfo()
{
    const Vaskor::Mutex::UniqueLock lock(m_mutex);
    if (m_userClient)
        SendCommand(Command(DepositFavorCommand::OFFER));
}

bool DepositFavorModel::IsAllow() const
{
    return GetRemainTime() > 0;
}

std::int32_t DepositFavorModel::GetRemainTime() const
{
    const Vaskor::Mutex::UniqueLock lock(m_mutex);
    if (!m_durationMs)
        return NO_TIME;
    // The subtraction is unsigned, and min keeps it from wrapping: 31000 ms into an offer of 30000
    // ms leaves 0.
    return static_cast<std::int32_t>(*m_durationMs - std::min(*m_durationMs, Vaskor::TickClock::Since(m_startTick)));
}

PlayerFavorDetailData DepositFavorModel::GetPlayerFavorDetailData() const
{
    const Vaskor::Mutex::UniqueLock lock(m_mutex);
    return m_offer;
}

void DepositFavorModel::ReqPurchase()
{
    const Vaskor::Mutex::UniqueLock lock(m_mutex);
    if (!IsAllow())
        return;
    // Set before the query, since OnReplyLcEncode drops a code that arrives in any other state.
    m_lcState = LcState::WAITING;
    m_userClient->QueryLcEncode(m_lcKind, false);
}

void DepositFavorModel::OnReplyLcEncode(const std::string& code)
{
    const Vaskor::Mutex::UniqueLock lock(m_mutex);
    if (m_lcState != LcState::WAITING)
        return;
    m_lcCode = code;
    m_lcState = LcState::RECEIVED;
}

void DepositFavorModel::OnGooglePlayResult(GoogleResponseCode code, const std::string& /*description*/,
                                           const GoogleRequestPurchase& purchase)
{
    const Vaskor::Mutex::UniqueLock lock(m_mutex);
    if (IsAllow() && purchase.productId == m_offer.productId && code == GoogleResponseCode::OK)
        OnResultOK();
}

void DepositFavorModel::RequestCloseMsg()
{
    const Vaskor::Mutex::UniqueLock lock(m_mutex);
    m_callbacks.Call(&DepositFavorModelCallbacks::RequestCloseMsg);
}

bool DepositFavorModel::SendCommand(const Command& command)
{
    if (m_service->GetState() != ServiceUserState::AVAILABLE)
    {
        TraceUnavailable();
        return false;
    }
    m_service->SendCommand(command);
    return true;
}

void DepositFavorModel::TakeOffer(const Command& command)
{
    // An offer that comes while one is running is ignored, so asking again does not restart the
    // timer.
    if (command.GetTypeAs<DepositFavorCommand>() != DepositFavorCommand::OFFER || IsAllow())
        return;
    const auto offer = command.ReadContent<PlayerFavorDetailData>();
    if (offer.seconds <= 0)
        return;
    m_offer = offer;
    m_startTick = Vaskor::TickClock::Now();
    // 90 seconds become 90000 ms; 3000000 seconds are first cut to 2147483.
    m_durationMs = std::min(offer.seconds, MAX_SECONDS) * MS_PER_SECOND;
    m_callbacks.Call(&DepositFavorModelCallbacks::FavorTimeStart);
}

void DepositFavorModel::EndOffer()
{
    m_offer = {};
    // 0, not empty: the offer is over, which GetRemainTime tells apart from never having had one.
    m_durationMs = 0;
}

void DepositFavorModel::RequestGooglePlayPurchase()
{
    // State and code are cleared before the store is called, so each code is used once. Without a
    // store it is dropped, and the purchase has to be asked for anew.
    m_lcState = LcState::IDLE;
    const std::string code = std::exchange(m_lcCode, {});
    if (!m_store)
    {
        Vaskor::Trace::Warn("RequestGooglePlayPurchase", "There is no store");
        return;
    }
    m_store->SetUserLC(code);
    // A copy, since the store may answer, and so end the offer, before it returns.
    if (IsAllow())
        m_store->SendRequestPurchase(std::string(m_offer.productId));
}

void DepositFavorModel::OnResultOK()
{
    // Added before EndOffer wipes the product id, and before the send, so that a failed send
    // leaves it for Process to retry.
    m_pending->Add(m_offer.productId);
    EndOffer();
    ConfirmPurchase();
}

void DepositFavorModel::ConfirmPurchase()
{
    if (!m_pending->Send())
        return TraceUnavailable();
    m_callbacks.Call(&DepositFavorModelCallbacks::FavorResultOK);
}

void DepositFavorModel::TraceUnavailable() const
{
    Vaskor::Trace::WriteInfo("ServiceClient type %d State is %d", m_service->GetType(), m_service->GetState());
}

} // namespace Kx2
