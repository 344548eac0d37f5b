#pragma once

#include "Engine/Core/Application.h"

/// Launches the game, and pauses and resumes it as the app leaves and regains the foreground. Engine thread only.
class GameShellDelegate final : public Engine::Application
{
public:
    GameShellDelegate() = default;
    /// Ends theApp and resets the director. Destroy the delegate before the process exits, not as a static.
    ~GameShellDelegate() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    void FitScreen();
    void InitConfigReader();

    bool m_enteredForeground = false;
    bool m_enteredBackground = false;
};
