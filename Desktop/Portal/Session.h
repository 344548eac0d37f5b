#pragma once

#include "Desktop/Portal/Accounts/Account.h"
#include "Kobaltrix2/Common/PortalCodes.h"

#include <cstdint>
#include <string>

namespace Kx2
{
class Command;
}

namespace Portal
{

/// A room of the lobby. Money is in coins, blinds are in chips.
struct Theme
{
    std::uint32_t id = 0;
    std::string name;
    std::string title;
    std::uint32_t exchangeRate = 0;
    std::uint32_t minimumMoney = 0;
    /// 0 for no limit.
    std::uint32_t maximumMoney = 0;
    std::uint32_t smallBlind = 0;
    std::uint32_t minimumBringIn = 0;
    std::uint32_t maximumBringIn = 0;
};

/// One signed-in player's link to the base server; an account has at most one. Portal thread only.
/// It ends after Service::OnSignedOut, so keep the account id and ask Context::FindSession rather than keep a pointer.
class Session
{
public:
    virtual ~Session() = default;

    [[nodiscard]] virtual Account& GetAccount() const = 0;
    /// The theme the player has joined, or null.
    [[nodiscard]] virtual const Theme* GetTheme() const = 0;

    /// A command of the base server itself.
    virtual void Send(const Kx2::Command& command) = 0;

    virtual void SendFromService(Kx2::ServiceType service, const Kx2::Command& command) = 0;
    virtual void SendPassFromService(Kx2::ServiceType service, const Kx2::Command& command) = 0;
    /// From the poker service, nested in a command of the feature's outer type (51 to 56).
    virtual void SendFromPoker(std::uint8_t outerType, const Kx2::Command& inner) = 0;

    /// These three send nothing unless a theme is joined.
    virtual void SendFromGame(const Kx2::Command& command) = 0;
    virtual void SendPassFromGame(const Kx2::Command& command) = 0;
    /// Nested in a pass command of the given type.
    virtual void SendPassFromGame(std::uint8_t passType, const Kx2::Command& inner) = 0;

    /// Reports the account's money and diamonds.
    virtual void SendMoneyNotice() = 0;
    /// A line for the banner at the table, in UTF-8.
    virtual void Announce(const std::string& text) = 0;
    /// Takes the player out of the joined theme as an administrator would; chips at a table are paid back.
    virtual void Kick() = 0;
};

} // namespace Portal
