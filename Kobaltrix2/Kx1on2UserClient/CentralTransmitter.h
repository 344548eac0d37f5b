#pragma once

#include "Kobaltrix2/Kx1on2UserClient/Transmitter.h"

namespace Kx1on2
{

/// The link to the central server. Its first connect also signs the user in, who stays signed in if the portal turns
/// out to list no central server.
class CentralTransmitter : public Transmitter
{
protected:
    CentralTransmitter(std::shared_ptr<IUserClientAdapter> user, Kx2::ConnectParameters parameters);

private:
    enum class CentralState
    {
        SIGNING_IN = 0,
        FINDING_THEMES,
        JOINING,
    };

    void StepTowardsJoin(bool isFirst) final;
    void SignIn();

    const Kx2::ConnectParameters m_parameters;
    Vaskor::FiniteState<CentralState> m_centralState;
};

} // namespace Kx1on2
