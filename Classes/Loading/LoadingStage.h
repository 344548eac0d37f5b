#pragma once

#include "KxMobile/Common/App/StageBase.h"

/// The splash screen. It asks for the login stage after a second.
class LoadingStage final : public KxMobile::StageBase
{
public:
    [[nodiscard]] static Engine::Ref<LoadingStage> create();

    LoadingStage();

    void StageBegin() override;
    void StageEnd() override {}
    void StageProcess(float seconds) override;
    void SetInputShow(bool /*isShown*/) override {}
    void KeyBackClicked() override {}

private:
    enum class Step
    {
        START,
        SET_TIMER,
        WAIT,
        LEAVE,
        DONE
    };

    void GoNextState() { m_timerFired = true; }

    Engine::Node* m_layer;
    Step m_step = Step::START;
    bool m_timerFired = false;
};
