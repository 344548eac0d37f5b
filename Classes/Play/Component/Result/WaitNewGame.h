#pragma once

#include "Engine/Nodes/ProgressTimer.h"

/// The notice to wait for the next hand. It wipes in and out, and dots run beside it while it stands.
class WaitNewGame : public Engine::Node
{
public:
    WaitNewGame();

    void ShowWaitNewGame(bool show);
    [[nodiscard]] bool IsShown() const { return m_shown; }

private:
    void OnShowWaitNewGame();
    [[nodiscard]] static Engine::Ref<Engine::SpriteFrame> GetSpriteFrame(int index);

    bool m_shown = false;
    Engine::ProgressTimer* m_bar = nullptr;
    Engine::Sprite* m_dots = nullptr;
};
