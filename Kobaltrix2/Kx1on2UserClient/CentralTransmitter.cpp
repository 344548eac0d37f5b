/*
 * Brings the central link from Connect to a join in three stages: sign the user in, wait for the
 * theme list, join the theme found in it.
 */
#include "Kobaltrix2/Kx1on2UserClient/CentralTransmitter.h"

#include "Vaskor/ExceptionCatcher.h"
#include "Vaskor/Trace.h"

namespace Kx1on2
{

CentralTransmitter::CentralTransmitter(std::shared_ptr<IUserClientAdapter> user, Kx2::ConnectParameters parameters)
    : Transmitter(std::move(user), Kx2::GameServerType::CENTRAL), m_parameters(std::move(parameters))
{
}

void CentralTransmitter::StepTowardsJoin(bool isFirst)
{
    // A later Connect starts over here, but a user who is still connected passes straight through
    // SignIn.
    if (isFirst)
        m_centralState = CentralState::SIGNING_IN;

    switch (m_centralState.Tick())
    {
    case CentralState::SIGNING_IN:
        return SignIn();
    case CentralState::FINDING_THEMES:
        // Asks once per entry into this stage; later steps just poll for the list.
        if (m_centralState.IsJustEntered())
            User().GetUserClient()->FindThemes(m_parameters.gameName);
        if (User().IsThemeListReceived())
            m_centralState = CentralState::JOINING;
        return;
    case CentralState::JOINING:
        if (const std::string theme = User().GetCentralThemeName(); !theme.empty())
            return JoinTheme(theme);
        Vaskor::Trace::Warn(__func__, "The portal lists no central server");
        return GiveUp();
    }
}

void CentralTransmitter::SignIn()
{
    const auto client = User().GetUserClient();
    // Connects just an unconnected client, so steps during a pending connect merely wait. A
    // guarded Connect that fails ends the attempt.
    if (client->IsUnconnected() && !Vaskor::CallGuarded([&] { client->Connect(m_parameters); }))
        GiveUp();
    else if (User().IsConnected())
        m_centralState = CentralState::FINDING_THEMES;
}

} // namespace Kx1on2
