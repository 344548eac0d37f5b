#pragma once

#include "Kobaltrix2/Kx1on2UserClient/Transmitter.h"

namespace Kx1on2
{

/// The link to a game server. It waits for the central transmitter to sign the user in.
class GameTransmitter : public Transmitter
{
public:
    /// The theme for the next Connect.
    void SetThemeName(std::string themeName) { m_themeName = std::move(themeName); }

protected:
    explicit GameTransmitter(std::shared_ptr<IUserClientAdapter> user);

private:
    enum class GameState
    {
        WAITING_FOR_USER = 0,
        JOINING,
    };

    void StepTowardsJoin(bool isFirst) final;

    std::string m_themeName;
    Vaskor::FiniteState<GameState> m_gameState;
};

} // namespace Kx1on2
