#pragma once

#include "Kobaltrix2/Common/IUserClient.h"

namespace Kx1on2
{

/// A user client for code that polls rather than takes callbacks. Any thread may call.
class IUserClientAdapter
{
public:
    /// Both run on the socket thread.
    using LcEncodeHandler = std::function<void(const std::string& text, std::uint8_t kind, bool isWebFrame)>;
    using TapjoyStateHandler = std::function<void(bool isOn)>;

    virtual ~IUserClientAdapter() = default;

    [[nodiscard]] virtual std::shared_ptr<Kx2::IUserClient> GetUserClient() const = 0;

    [[nodiscard]] virtual bool IsConnected() const = 0;
    /// Also true when the portal could not be reached.
    [[nodiscard]] virtual bool IsDisconnected() const = 0;
    [[nodiscard]] virtual bool IsAccessDenied() const = 0;

    /// The oldest event; empty when there is none.
    [[nodiscard]] virtual std::shared_ptr<Kx2::ServiceEvent> TakeServiceEvent() = 0;

    [[nodiscard]] virtual bool IsThemeListReceived() const = 0;
    /// The central server of the configured name, else the last one listed; empty when the list has none.
    [[nodiscard]] virtual std::string GetCentralThemeName() const = 0;

    virtual void SetLcEncodeHandler(LcEncodeHandler handler) = 0;
    virtual void SetTapjoyStateHandler(TapjoyStateHandler handler) = 0;

    /// The game servers that are joined or being joined. The game adapters keep it.
    [[nodiscard]] virtual int GetJoinCount() const = 0;
    virtual void ChangeJoinCount(int change) = 0;

    /// A user client waits for one join permit at a time, so the game adapters take turns.
    [[nodiscard]] virtual bool TakeJoinTurn() = 0;
    virtual void EndJoinTurn() = 0;
};

} // namespace Kx1on2
