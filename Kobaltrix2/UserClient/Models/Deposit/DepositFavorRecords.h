#pragma once

#include <cstdint>
#include <string>

namespace Kx2
{

enum class DepositFavorCommand : std::uint8_t
{
    OFFER = 138,            ///< Empty; PlayerFavorDetailData comes back.
    CONFIRM_PURCHASE = 139, ///< The product id.
};

/// A product at a discount, for a limited time. Fields named `reserved` are carried as received.
struct PlayerFavorDetailData
{
    std::string productId; ///< As the phone's store knows it.
    std::uint32_t amount = 0;
    std::uint32_t bonus = 0;
    std::uint32_t price = 0;
    std::int32_t seconds = -1; ///< 0 or less: there is no offer.
    std::wstring reservedText1;
    std::string reservedText2;
    std::wstring reservedText3;
    std::uint32_t reserved1 = 0;
    std::uint32_t reserved2 = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(productId, amount, bonus, price, seconds, reservedText1, reservedText2, reservedText3, reserved1,
                reserved2);
    }
};

/// The store's verdict on a purchase. Anything but OK is a failure.
enum class GoogleResponseCode : std::int32_t
{
    OK = 0
};

/// What the shell reports of a purchase, in the order in which it passes it.
struct GoogleRequestPurchase
{
    std::string productId;
    std::string productType;
    std::string payload;
};

} // namespace Kx2
