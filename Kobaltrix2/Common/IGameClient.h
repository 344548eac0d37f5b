#pragma once

#include "Kobaltrix2/Common/Command.h"
#include "Kobaltrix2/Common/IChatClient.h"
#include "Kobaltrix2/Common/Records/GameRecords.h"
#include "Vaskor/IpEndpoint.h"

#include <memory>

namespace Kx2
{

class IUserClient;
class RankingModel;

/// Called on the user client's worker thread; must not block.
class IGameClientCallbacks
{
public:
    virtual ~IGameClientCallbacks() = default;

    virtual void OnJoined() = 0;
    virtual void OnJoinFailed() = 0;
    virtual void OnLeft() = 0;
    virtual void OnCurrencyExchanged(const ExchangeReply& reply) = 0;
    virtual void OnCommand(const Command& command) = 0;
};

/// One visit to one game; the next needs a new client. Any thread may call.
class IGameClient
{
public:
    static constexpr std::uint32_t NO_ID = 0xFFFFFFFF;
    static constexpr std::size_t MAX_COMMAND_SIZE = 2048;

    virtual ~IGameClient() = default;

    /// Ends the callbacks, and waits for one that is running on another thread. The user client keeps a joined game
    /// alive, so whoever receives the callbacks calls this in its destructor, holding no lock that they take.
    virtual void DetachCallbacks() = 0;

    /// Empty once the user client is gone.
    [[nodiscard]] virtual std::shared_ptr<IUserClient> GetParent() const = 0;
    [[nodiscard]] virtual std::uint16_t GetGameId() const = 0;
    /// NO_ID until the join is answered.
    [[nodiscard]] virtual std::uint32_t GetThemeId() const = 0;
    [[nodiscard]] virtual std::string GetThemeName() const = 0;
    [[nodiscard]] virtual std::wstring GetThemeTitle() const = 0;
    [[nodiscard]] virtual bool IsJoined() const = 0;
    [[nodiscard]] virtual bool IsLeft() const = 0;
    /// The base server's number for this game; NO_ID until joined.
    [[nodiscard]] virtual std::uint32_t GetGameIndex() const = 0;
    [[nodiscard]] virtual UserJoinGameResult GetJoinResult() const = 0;
    [[nodiscard]] virtual LeaveGameReason GetLeaveReason() const = 0;

    /// Answered by OnJoined or OnJoinFailed. Throws on a second call.
    virtual void Join(const std::string& themeName, const ReleaseVersion& version) = 0;
    virtual void Join(const Vaskor::IpEndpoint& server, const ReleaseVersion& version) = 0;
    /// Answered by OnLeft.
    virtual void Leave() = 0;

    /// Made on the first request; announcements from before then are not kept.
    virtual std::shared_ptr<IChatClient> RequireChatClient() = 0;
    /// Made on the first request. From then on it gets the game's ranking commands, in place of their pass handler.
    virtual std::shared_ptr<RankingModel> RequireRankingModel() = 0;

    /// Answered by OnCurrencyExchanged. Throws when the user has less than the amount.
    virtual void ExchangeCurrency(CurrencyType source, CurrencyType target, std::uint32_t amount) = 0;
    virtual void ExchangeCurrencyAll(CurrencyType source, CurrencyType target) = 0;

    /// Does nothing unless joined. Throws when the content is longer than MAX_COMMAND_SIZE.
    virtual void SendCommand(const Command& command) = 0;
};

} // namespace Kx2
