#pragma once

#include <cstdint>
#include <string>

namespace Portal
{

using AccountId = std::uint32_t;

/// A player known to the portal. It lives, at one address, as long as the portal. Texts are UTF-8.
struct Account
{
    AccountId id = 0;
    std::string name;
    std::string password;
    std::string nickname;
    /// Change these through Context::Credit and Context::Debit, which tell the player.
    std::uint32_t money = 0;
    std::uint32_t diamonds = 0;
    /// The picture chosen with the nickname, 0 to 11.
    std::uint8_t zodiac = 0;
    bool isSocial = false;
    bool isBanned = false;
};

} // namespace Portal
