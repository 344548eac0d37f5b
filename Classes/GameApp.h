#pragma once

#include "Classes/HandOver.h"
#include "KxMobile/Common/App/GameAppBase.h"

/// The game's application: it runs the main loop, switches the stages, and carries their hand-over data.
/// Engine thread only.
class GameApp final : public KxMobile::GameAppBase
{
public:
    GameApp();
    ~GameApp() override;

    /// Ends theApp, if it was made. The application delegate does so, while the engine and the services still live.
    static void Destroy();

    /// Starts the loading stage and the main loop.
    void Initialize();
    /// Has the login stage try its automatic login, if it runs and there is a network.
    void CheckAutoLogin();

    [[nodiscard]] HandOver& GetHandOver() { return m_handOver; }

    [[nodiscard]] std::string GetCommentURL() const override;
    void GetGameConfig() override;
    [[nodiscard]] std::shared_ptr<Kx2::IUserClient> GetUserClient() const override;
    [[nodiscard]] Engine::Ref<KxMobile::StageBase> CreateStage() override;

private:
    void SetMsgBoxData();
    void GameLoop();
    void StageCreateLoop();
    void RunStage(KxMobile::GAME_STAGE kind);

    HandOver m_handOver;
    bool m_configRequested = false;
};

/// The one application, made on first use.
GameApp& theApp();
