#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Portal
{

/// The portal listens on loopback only.
inline constexpr const char* HOST = "127.0.0.1";
inline constexpr const char* SECOND_VERIFY_HOST = "127.0.0.2";

/// In the settings, 0 asks for any free port; a running portal reports the ports it got.
struct Ports
{
    std::uint16_t account = 2594;
    std::uint16_t login = 0;
    std::uint16_t base = 0;
    std::uint16_t verify = 2588;
    /// On SECOND_VERIFY_HOST.
    std::uint16_t verify2 = 2588;
    std::uint16_t web = 8590;
};

struct AccountSettings
{
    std::string name;
    std::string password;
    /// UTF-8. An account without one is asked to choose it when it first signs in.
    std::string nickname;
    std::uint32_t money = 0;
    std::uint32_t diamonds = 0;
};

struct Settings
{
    /// Reads an INI file such as portal.ini; what it leaves out keeps its default.
    /// Throws std::runtime_error, with a sentence for the user, when the file is missing or wrong.
    [[nodiscard]] static Settings Load(const std::filesystem::path& file);

    Ports ports;
    std::vector<AccountSettings> accounts;
    /// What an account starts with when it is registered, or made by a social login.
    std::uint32_t startingMoney = 10000;
    /// How many hands earn a player the deposit offer.
    std::uint32_t handsForOffer = 15;
    /// Fixes shuffles, bots and prizes. Keys and login codes never depend on it.
    std::optional<std::uint32_t> seed;
    /// The constant of the payload transform; the game must use the same.
    std::uint8_t transformKey = 0x5A;
    /// The generated art, for the pictures that the web side serves. May be empty.
    std::filesystem::path artFolder;
    /// Keeps every frame received, for Server::Received.
    bool recordFrames = false;
    /// A link that has not logged in by then is closed. The game sends its login as soon as it connects.
    std::chrono::milliseconds loginLimit{std::chrono::seconds(30)};
    /// A link that sends nothing for this long is closed. The game pulses every 5 s while a link is open, and gives a
    /// link up itself after 120 s without hearing from the portal, so a game that is still there is never this quiet.
    std::chrono::milliseconds silenceLimit{std::chrono::minutes(5)};
    /// A link that the portal has decided to end is reset if it is still open this much later, whatever the peer
    /// sends meanwhile. The game closes its end as soon as it reads the portal's, well within this.
    std::chrono::milliseconds closingLimit{std::chrono::seconds(5)};
    /// A web connection that has not sent its whole request by then, or has not taken its whole answer within as long
    /// again, is closed. The game's pages are small and asked for in one go.
    std::chrono::milliseconds webLimit{std::chrono::seconds(30)};
    /// Takes each line of the event log; standard error when empty. Not read from the file.
    std::function<void(const std::string& line)> logSink;
};

} // namespace Portal
