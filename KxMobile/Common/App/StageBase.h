#pragma once

#include "Engine/Nodes/Scene.h"
#include "KxMobile/Common/App/GameEvent.h"
#include "KxMobile/Common/App/GameStage.h"

namespace Kx2
{
class Command;
}

namespace KxMobile
{

/// The base of every stage: a scene to which the main loop hands the network's news, on the engine thread. The data
/// behind a notification is fetched from UserApplication.
class StageBase : public Engine::Scene, public GameStage
{
public:
    // From the older central and game adapters.
    virtual void OnCentralConnected() {}
    virtual void OnCentralReady() {}
    virtual void OnCentralCommand(const Kx2::Command& /*command*/) {}
    virtual void OnCentralDisconnected() {}
    virtual void OnGameConnected() {}
    virtual void OnGameReady() {}
    virtual void OnGameCommand(const Kx2::Command& /*command*/) {}
    virtual void OnGameDisconnected() {}

    /// The user client has given up by now, so what is written to the arguments has no effect.
    virtual void OnConnectFailed(bool& /*retry*/, unsigned& /*delay*/) {}
    virtual void OnAccessDenied() {}
    virtual void OnConnected() {}
    virtual void OnDisconnected() {}
    virtual void OnServiceEvent() {}
    virtual void OnFoundThemes() {}
    virtual void OnReplyCareerStats() {}
    virtual void OnReplyWebPage() {}
    virtual void OnReplyLcEncode() {}
    virtual void OnMoneyChange() {}

    virtual void OnJoined(int /*slot*/) {}
    virtual void OnJoinFailed(int /*slot*/) {}
    virtual void OnLeft(int /*slot*/) {}
    virtual void OnCommand(int /*slot*/, const Kx2::Command& /*command*/) {}

    virtual void ParseEvent(const GameEvent& /*event*/) {}
};

} // namespace KxMobile
