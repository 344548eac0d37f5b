#pragma once

#include "Kobaltrix2/Common/PortalCodes.h"
#include "Vaskor/DateTime.h"
#include "Vaskor/SharedBuffer.h"

#include <array>

// What the portal tells about the user. Fields named `reserved` are carried as received; this client reads none.

namespace Kx2
{

struct UserProfile
{
    static constexpr std::uint8_t MALE = 'M';
    static constexpr std::uint8_t FEMALE = 'F';
    static constexpr std::uint8_t SOCIAL_LOGIN = 9;

    std::string accountName;
    std::wstring nickname;
    std::uint32_t accountId = 0;
    std::uint8_t reserved = 0;
    std::uint8_t gender = FEMALE;
    std::uint8_t loginKind = 0;
    std::string socialId; ///< Also what links to the player's picture on the social network.
    std::string reservedText;

    [[nodiscard]] bool IsSocialAccount() const { return loginKind == SOCIAL_LOGIN; }

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(accountName, nickname, accountId, reserved, gender, loginKind, socialId, reservedText);
    }
};

struct UserStatus
{
    bool reservedFlag1 = false;
    std::array<std::uint32_t, 3> reserved{};
    bool reservedFlag2 = false;
    Vaskor::DateTime reservedTime1;
    std::uint8_t vipLevel = 0;
    bool reservedFlag3 = false;
    Vaskor::DateTime reservedTime2;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(reservedFlag1, reserved, reservedFlag2, reservedTime1, vipLevel, reservedFlag3, reservedTime2);
    }
};

/// The two recharge levels by which a contest may raise the user's score.
struct ContestRecharge
{
    std::uint32_t firstLevel = 0;
    std::uint32_t secondLevel = 0;
    Vaskor::DateTime time = Vaskor::DateTime::MinValue(); ///< Not on the wire.

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(firstLevel, secondLevel);
    }
};

struct Currency
{
    CurrencyType type{};
    std::wstring name;
    std::string code;
    std::uint32_t amount = 0;
    std::uint32_t reserved32 = 0;
    std::uint64_t reserved64 = 0;
    Vaskor::DateTime reservedTime;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(type, name, code, amount, reserved32, reserved64, reservedTime);
    }
};

/// The settings of a currency, without the user's amount.
struct CurrencyDetail
{
    CurrencyType type{};
    std::wstring name;
    std::string code;
    std::uint32_t reserved32 = 0;
    std::uint64_t reserved64 = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(type, name, code, reserved32, reserved64);
    }
};

struct DailyRefillResult
{
    static constexpr std::uint32_t NO_REFILL = 0xFFFFFFFF;

    std::uint8_t kind = 0;
    std::uint32_t reserved1 = 0;
    std::uint32_t amount = NO_REFILL;
    std::uint32_t reserved2 = 0;
    bool reservedFlag = false;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(kind, reserved1, amount, reserved2, reservedFlag);
    }
};

struct CareerStats
{
    static constexpr std::int32_t UNANSWERED = -1;
    static constexpr std::int32_t SUCCESS = 0;

    std::string gameName;
    std::int32_t result = UNANSWERED; ///< 2 to 4 are the portal's three kinds of failure.
    Vaskor::SharedBuffer data;        ///< Filled on success only.
};

/// A one-time login code for the portal's web pages. Never log the text.
struct LcEncodeResult
{
    std::uint8_t result = 255; ///< 0 for success.
    std::uint8_t kind = 255;
    bool isWebFrame = false;
    std::string text;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(result, kind, isWebFrame, text);
    }
};

} // namespace Kx2
