/*
 * Keeps the free and the valuable plate up to date from the service's commands, and sends the
 * player's requests. Both lists of prizes pass through one receiver, and an answer about the free
 * plate, even word that there is none, sets off the request for the valuable one. Handle stores
 * what came before it calls back, so that the getters show the new values inside a callback.
 */
#include "Kobaltrix2/UserClient/Models/RefillWheel/RefillWheelModel.h"

#include "Kobaltrix2/Common/IUserClient.h"
#include "Kobaltrix2/UserClient/Models/WholeList.h"
#include "Vaskor/Trace.h"

#include <algorithm>

namespace Kx2
{

RefillWheelModel::RefillWheelModel(std::shared_ptr<IServiceClientForUser> service)
    : PokerServiceModel(std::move(service), PokerServiceType::REFILL_WHEEL)
{
}

void RefillWheelModel::RequestFreePlate()
{
    if (!CanRequest("RequestPlate"))
        return;
    // Set before sending, so that an answer handled during the call would not be overwritten.
    m_free.state = DataState::REQUESTED;
    SendCommand(Command(RefillWheelRequest::FREE_PLATE));
}

void RefillWheelModel::RequestPayPlate()
{
    if (!CanRequest("RequestPlate"))
        return;
    // The old prizes and hint stay readable until the new plate is whole.
    m_valuable.state = DataState::REQUESTED;
    SendCommand(Command(RefillWheelRequest::PAY_PLATE));
}

void RefillWheelModel::RequestDiamondFall()
{
    if (!CanRequest("RequestNextFall"))
        return;
    m_free.state = DataState::FALL_PAID;
    // Quotes the offer as last received. The pay type narrows from 32 bits to 16, which its named
    // values, 0 to 2, fit.
    const DiamondComsuptionInfo charge{static_cast<std::uint16_t>(m_valuable.info.payType), m_valuable.info.price};
    SendCommand(Command(RefillWheelRequest::DIAMOND_FALL, charge));
}

void RefillWheelModel::SendReplyPlateAck()
{
    m_isPlateAcknowledged = true;
    SendCommand(Command(RefillWheelRequest::PLATE_ACK));
}

void RefillWheelModel::SendResult(const RefillWheelPrizeInfo& prize)
{
    SendCommand(Command(RefillWheelRequest::RESULT, prize));
}

void RefillWheelModel::SendPlayEnd()
{
    SendCommand(Command(RefillWheelRequest::RESULT));
}

RefillWheelModel::DataState RefillWheelModel::GetDataState(RefillWheelPrizeType type) const
{
    const Plate* plate = FindPlate(type);
    // BOX has no state of its own, though its prizes lie on the free plate.
    return plate && type != RefillWheelPrizeType::BOX ? plate->state : DataState::NONE;
}

bool RefillWheelModel::GetPrizeInfoList(std::vector<RefillWheelPrizeInfo>& prizes, RefillWheelPrizeType type) const
{
    prizes.clear();
    if (const Plate* plate = FindPlate(type))
    {
        // The free plate mixes types and is filtered: slots FREE, BOX, FREE give two prizes for
        // FREE. Positions in the result are therefore not slots of the wheel.
        std::ranges::copy_if(plate->info.prizes, std::back_inserter(prizes), [type](const RefillWheelPrizeInfo& prize) {
            return type == RefillWheelPrizeType::VALUABLE || prize.type == type;
        });
    }
    return !prizes.empty();
}

bool RefillWheelModel::GetPlateInfo(RefillWheelPlateInfo& plate, RefillWheelPrizeType type) const
{
    const Plate* found = FindPlate(type);
    if (!found)
        return false;
    // A closed plate is copied too, although the answer is then false.
    plate = found->info;
    return plate.state == RefillWheelPlateState::PLAYABLE;
}

bool RefillWheelModel::GetFallPrizeInfo(std::vector<RefillWheelPrizeInfo>& prizes, int& index,
                                        RefillWheelPrizeType type) const
{
    prizes.clear();
    RefillWheelPlateInfo plate;
    // The index comes from the service, so it is checked before use: with 8 prizes 7 passes, and 8
    // gives false.
    if (!GetPlateInfo(plate, type) || plate.index >= plate.prizes.size())
        return false;
    index = static_cast<int>(plate.index);
    // A slot of another type leaves the list empty, but the index is still given and the answer is
    // true.
    if (plate.prizes[plate.index].type == type)
        prizes.push_back(plate.prizes[plate.index]);
    return true;
}

bool RefillWheelModel::IsNewRefill()
{
    const auto userClient = GetService().GetUserClient();
    DailyRefillResult refill;
    const bool isNew = userClient && userClient->TakeDailyRefillResult(refill);
    Vaskor::Trace::WriteInfo("IsNewRefill Return:%d Amount:%d", isNew, refill.amount);
    return isNew;
}

void RefillWheelModel::Handle(const Command& command)
{
    using Callbacks = RefillWheelModelCallback;
    Vaskor::Trace::WriteInfo("RefillWheelModel Cmd: %d", command.GetType());
    switch (command.GetTypeAs<RefillWheelCommand>())
    {
    case RefillWheelCommand::FREE_PLATE:
        // Parts before the last end here, with no callback and no further request.
        if (!ReceivePlate(m_free, command))
            return;
        // The receiver was reset after the last part, so it can take the valuable list.
        RequestPayPlate();
        return m_callbacks.Call(&Callbacks::OnRefillWheelModelRecvPlate);
    case RefillWheelCommand::PAY_PLATE:
        if (!ReceivePlate(m_valuable, command))
            return;
        return m_callbacks.Call(&Callbacks::OnRefillWheelModelRecvValuablePlate);
    case RefillWheelCommand::REPLY_PLATE:
        Vaskor::Trace::WriteInfo("REFILL_S2U_REPLY_PLATE");
        // The reply brings only a hint, so the stored prizes are kept behind it, and the new index
        // points among them.
        m_valuable = {{command.ReadContent<RefillWheelPlateHint>(), m_valuable.info.prizes}, DataState::REPLIED};
        return m_callbacks.Call(&Callbacks::OnRefillWheelModelNextFall);
    case RefillWheelCommand::NO_PLATE:
        Vaskor::Trace::WriteInfo("REFILL_S2U_NO_PLATE");
        m_userGroup = command.ReadContent<std::uint32_t>();
        m_free.state = DataState::NO_PLATE;
        RequestPayPlate();
        return m_callbacks.Call(&Callbacks::OnRefillWheelModelNoPlate);
    case RefillWheelCommand::CHARGE_RESULT:
        Vaskor::Trace::WriteInfo("REFILL_U2S_REQ_CHARGE_DIAMOND_RESULT");
        return OnChargeResult(command.ReadContent<DiamondComsuptionResult>());
    default:
        return;
    }
}

bool RefillWheelModel::ReceivePlate(Plate& plate, const Command& part)
{
    const auto prizes = ReceiveWholeList(m_receiver, part);
    if (!prizes)
        return false;
    plate.info = {m_receiver.GetTail(), *prizes};
    // A plate that arrives closed counts as NO_PLATE, though its prizes are stored.
    plate.state = plate.info.state == RefillWheelPlateState::PLAYABLE ? DataState::READY : DataState::NO_PLATE;
    return true;
}

void RefillWheelModel::OnChargeResult(const DiamondComsuptionResult& result)
{
    m_chargeResult = result;
    // With these codes the stored offer no longer holds. It is closed and emptied, so that it
    // can't be played while a new one is requested. Other codes, such as TOO_POOR, leave it as it
    // is.
    if (result.code == RefillWheelChargeCode::PLATE_CHANGED || result.code == RefillWheelChargeCode::PLATE_EXPIRED)
    {
        m_valuable.info.state = RefillWheelPlateState::CLOSED;
        m_valuable.info.prizes.clear();
        RequestPayPlate();
    }
    m_callbacks.Call(&RefillWheelModelCallback::OnRefillWheelChargeResult);
}

const RefillWheelModel::Plate* RefillWheelModel::FindPlate(RefillWheelPrizeType type) const
{
    if (type == RefillWheelPrizeType::FREE || type == RefillWheelPrizeType::BOX)
        return &m_free;
    return type == RefillWheelPrizeType::VALUABLE ? &m_valuable : nullptr;
}

} // namespace Kx2
