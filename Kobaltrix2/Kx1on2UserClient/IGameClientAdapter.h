#pragma once

#include "Kobaltrix2/Common/IGameClient.h"

namespace Kx1on2
{

/// A game client for code that polls rather than takes callbacks. Good for one join; for one thread.
class IGameClientAdapter
{
public:
    enum class State
    {
        INITIAL = 0,
        JOINING = 1,
        JOINED = 2,
        JOIN_FAILED = 3,
        LEAVING = 4,
        LEFT = 5,
    };

    virtual ~IGameClientAdapter() = default;

    [[nodiscard]] virtual State GetState() const = 0;
    [[nodiscard]] virtual std::shared_ptr<Kx2::IGameClient> GetGameClient() const = 0;

    /// Does nothing unless INITIAL, and nothing while another adapter's join is unanswered: ask again later.
    virtual void Join(const std::string& themeName, const Kx2::ReleaseVersion& version) = 0;
    virtual void Leave() = 0;
    virtual void SendCommand(const Kx2::Command& command) = 0;
    /// Takes the oldest received command; false when there is none.
    virtual bool TakeCommand(Kx2::Command& command) = 0;
};

} // namespace Kx1on2
