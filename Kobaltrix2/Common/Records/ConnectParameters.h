#pragma once

#include "Kobaltrix2/Common/Json/JsonValue.h"
#include "Kobaltrix2/Common/PortalCodes.h"
#include "Vaskor/IpEndpoint.h"

namespace Kx2
{

/// Stands for the user name in traces and thread names: in a social login the name is the credential.
constexpr const char* MASKED_USER_NAME = "***";

/// Which program is logging in.
struct UserClientKey
{
    std::uint16_t gameKind = 0;
    UserClientType userClientType{};
    std::uint8_t version = 0;

    [[nodiscard]] JsonValue ToJson() const;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(gameKind, userClientType, version);
    }
};

/// What a login needs. Each hop passes it on with the next server's endpoint and check key.
struct ConnectParameters
{
    static constexpr std::uint32_t ACCOUNT_LOGIN = 1;

    std::string userName;
    std::string password;
    Vaskor::IpEndpoint endpoint;
    std::string gameName;
    UserClientKey userClientKey;
    std::uint32_t checkKey = 0;
    std::uint32_t retryInterval = 0; ///< Milliseconds.
    std::uint32_t retryCount = 0;
    std::uint32_t loginType = ACCOUNT_LOGIN; ///< A social login has the two-digit type of its login code.
};

} // namespace Kx2
