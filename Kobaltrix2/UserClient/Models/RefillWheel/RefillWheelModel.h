#pragma once

#include "Kobaltrix2/Common/SequenceCommandReceiver.h"
#include "Kobaltrix2/UserClient/Models/CallbackSlot.h"
#include "Kobaltrix2/UserClient/Models/PokerServiceModel.h"
#include "Kobaltrix2/UserClient/Models/RefillWheel/RefillWheelRecords.h"

namespace Kx2
{

/// Each is called after the model has applied what it reports.
class RefillWheelModelCallback
{
public:
    virtual ~RefillWheelModelCallback() = default;
    virtual void OnRefillWheelModelNextFall() {}
    virtual void OnRefillWheelModelRecvPlate() {}
    virtual void OnRefillWheelModelRecvValuablePlate() {}
    virtual void OnRefillWheelChargeResult() {}
    virtual void OnRefillWheelModelNoPlate() {}
};

/// The refill wheel's two plates. The service opens the exchange, by sending the free plate or word that there is none.
class RefillWheelModel final : public PokerServiceModel
{
public:
    enum class DataState
    {
        NONE = 0,
        REQUESTED = 1,
        NO_PLATE = 2,
        READY = 3,
        FALL_PAID = 4,
        REPLIED = 5
    };

    explicit RefillWheelModel(std::shared_ptr<IServiceClientForUser> service);

    void Start() override {}
    void Stop() override {}
    void SetCallBackDelegate(RefillWheelModelCallback* callbacks) { m_callbacks.Set(callbacks); }
    [[nodiscard]] RefillWheelModelCallback* GetCallBackDelegate() const { return m_callbacks.Get(); }

    void RequestFreePlate();
    void RequestPayPlate();
    /// Pays for a spin of the valuable plate.
    void RequestDiamondFall();
    /// Tells that the free plate is being spun.
    void SendReplyPlateAck();
    void SendResult(const RefillWheelPrizeInfo& prize);
    void SendPlayEnd();

    /// Of the plate FREE or VALUABLE.
    [[nodiscard]] DataState GetDataState(RefillWheelPrizeType type) const;
    /// The prizes of a type, and whether there are any.
    bool GetPrizeInfoList(std::vector<RefillWheelPrizeInfo>& prizes, RefillWheelPrizeType type) const;
    /// The plate that holds a type, and whether it can be played.
    bool GetPlateInfo(RefillWheelPlateInfo& plate, RefillWheelPrizeType type) const;
    /// Where the wheel falls, and the prize there if it is of the type. False unless the plate can be played.
    bool GetFallPrizeInfo(std::vector<RefillWheelPrizeInfo>& prizes, int& index, RefillWheelPrizeType type) const;

    [[nodiscard]] std::uint32_t GetUserGroup() const { return m_userGroup; }
    [[nodiscard]] DiamondComsuptionResult GetChargeResult() const { return m_chargeResult; }
    [[nodiscard]] bool IsPlateAcknowledged() const { return m_isPlateAcknowledged; }
    /// Whether this login brought a daily refill. True only once.
    bool IsNewRefill();

private:
    struct Plate
    {
        RefillWheelPlateInfo info;
        DataState state = DataState::NONE;
    };

    void Handle(const Command& command) override;
    /// Whether the plate is now whole.
    bool ReceivePlate(Plate& plate, const Command& part);
    void OnChargeResult(const DiamondComsuptionResult& result);
    [[nodiscard]] const Plate* FindPlate(RefillWheelPrizeType type) const;

    CallbackSlot<RefillWheelModelCallback> m_callbacks;
    Plate m_free;
    Plate m_valuable;
    std::uint32_t m_userGroup = 0;
    DiamondComsuptionResult m_chargeResult;
    bool m_isPlateAcknowledged = false;
    SequenceCommandReceiver<RefillWheelPrizeInfo, RefillWheelPlateHint> m_receiver;
};

} // namespace Kx2
