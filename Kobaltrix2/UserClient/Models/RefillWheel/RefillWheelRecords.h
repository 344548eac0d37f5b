#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The refill wheel has two plates of prizes: a free, daily one, and a valuable one that is paid for.
// Fields named `reserved` are carried as received.

namespace Kx2
{

enum class RefillWheelRequest : std::uint8_t
{
    FREE_PLATE = 100,
    PAY_PLATE = 101,
    RESULT = 102,       ///< The RefillWheelPrizeInfo won, or empty at the end of play.
    DIAMOND_FALL = 103, ///< DiamondComsuptionInfo
    PLATE_ACK = 104,
};

enum class RefillWheelCommand : std::uint8_t
{
    FREE_PLATE = 100,    ///< Sequence of RefillWheelPrizeInfo, then RefillWheelPlateHint.
    PAY_PLATE = 101,     ///< The same.
    REPLY_PLATE = 102,   ///< RefillWheelPlateHint: where a paid spin falls.
    NO_PLATE = 103,      ///< The player's user group.
    CHARGE_RESULT = 104, ///< DiamondComsuptionResult
};

/// The free plate holds both the wheel's prizes and the extra boxes for consecutive days.
enum class RefillWheelPrizeType : std::uint8_t
{
    NONE = 0,
    FREE = 1,
    BOX = 2,
    VALUABLE = 3
};
enum class RefillWheelPlateState : std::uint8_t
{
    CLOSED = 0,
    PLAYABLE = 1
};
enum class RefillWheelPayType : std::uint32_t
{
    NONE = 0,
    COINS = 1,
    DIAMONDS = 2
};
enum class RefillWheelChargeCode : std::uint16_t
{
    NONE = 0,
    SUCCESS = 1,
    TOO_POOR = 2,
    PLATE_CHANGED = 4,
    PLATE_EXPIRED = 12
};

/// One slot of the wheel.
struct RefillWheelPrizeInfo
{
    std::uint32_t prizeId = 0; ///< Names the item's picture.
    std::string prizeCode;
    std::wstring name;
    std::uint32_t amount = 0;
    bool isSpecial = false;
    RefillWheelPrizeType type = RefillWheelPrizeType::FREE;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(prizeId, prizeCode, name, amount, isSpecial, type);
    }
};

struct RefillWheelPlateHint
{
    RefillWheelPlateState state = RefillWheelPlateState::CLOSED;
    std::uint32_t index = 0; ///< The slot on which the wheel falls.
    std::uint32_t reserved1 = 0;
    RefillWheelPayType payType = RefillWheelPayType::NONE;
    std::uint32_t price = 0;
    std::uint32_t reserved2 = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(state, index, reserved1, payType, price, reserved2);
    }
};

struct RefillWheelPlateInfo : RefillWheelPlateHint
{
    std::vector<RefillWheelPrizeInfo> prizes;
};

/// What the player agrees to pay for a spin.
struct DiamondComsuptionInfo
{
    std::uint16_t payType = 0;
    std::uint32_t price = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(payType, price);
    }
};

struct DiamondComsuptionResult
{
    std::uint16_t reserved = 0;
    RefillWheelChargeCode code = RefillWheelChargeCode::NONE;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(reserved, code);
    }
};

} // namespace Kx2
