#pragma once

#include "Kobaltrix2/Common/PortalCodes.h"
#include "Kobaltrix2/Common/Wire/FixedRecord.h"
#include "Vaskor/MemoryWriter.h"

// The first hop of a login: the account server checks the player and names the login server.

namespace KxMobile
{

using VerifyTicket = std::array<std::uint8_t, 67>;

/// The content of U2A::LOGIN_REQUEST, 112 bytes.
struct LOGIN_TRANSFER_REQUEST
{
    static constexpr std::size_t SIZE = 112;
    static constexpr std::size_t MIN_SIZE = SIZE;

    std::int32_t loginType = 0;
    std::uint8_t verifyCode = 0; ///< This and the ticket come from the verification server; zero without one.
    VerifyTicket verifyTicket{};
    std::uint16_t gameKind = 0;
    std::uint16_t clientType = 0;
    std::uint8_t flag = 0;
    Vaskor::FixedString<16> version;
    Vaskor::FixedString<19> deviceId;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(loginType, verifyCode, verifyTicket, gameKind, clientType, flag, version, deviceId);
    }
};

} // namespace KxMobile

namespace Kx2
{

/// Commands from the user to the account server.
namespace U2A
{
enum : std::uint8_t
{
    CHECK_KEY_RECEIVED = 0x0c, ///< Four zero bytes.
    LOGIN_REQUEST = 0x1f,      ///< KxMobile::LOGIN_TRANSFER_REQUEST
};
} // namespace U2A

/// Commands from the account server to the user.
namespace A2U
{
enum : std::uint8_t
{
    CHECK_KEY = 0x0b,         ///< AccountCheckKey
    SERVER_ADDRESS = 0x0f,    ///< AccountServerAddress
    ASK_LOGIN_REQUEST = 0x10, ///< No content.
    RESUME_PLAY = 0x1e,       ///< Not supported.
    LOGIN_RESULT = 0x1f,      ///< AccountLoginResult
};
} // namespace A2U

struct AccountCheckKey
{
    static constexpr std::size_t SIZE = 44;
    static constexpr std::size_t MIN_SIZE = SIZE;

    std::array<char, 40> unused{};
    std::uint32_t checkKey = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(unused, checkKey);
    }
};

/// Where the users of one product go next.
struct AccountServerAddress
{
    static constexpr std::size_t SIZE = 50;
    static constexpr std::size_t MIN_SIZE = SIZE;
    static constexpr const char* PRODUCT = "Kobaltrix2";

    Vaskor::FixedString<32> product;
    Vaskor::FixedString<16> address;
    std::uint16_t port = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(product, address, port);
    }
};

/// Any other value is a refusal, and is the AccessDenyReason.
enum class AccountLoginCode : std::uint8_t
{
    SUCCESS = 1,
    VERIFICATION_NEEDED = 9,
    VERIFICATION_REJECTED = 0x22,
    NO_NICKNAME = 0x23,
};

/// The code, three unused bytes, and a text that runs to a NUL or to the end. Only the code must be there.
struct AccountLoginResult
{
    AccountLoginCode code{};
    std::string text; ///< With NO_NICKNAME: the login code with which one can be registered.

    void WriteToStream(Vaskor::MemoryWriter& writer) const;
    void ReadFromStream(Vaskor::MemoryReader& reader);
};

} // namespace Kx2
