#pragma once

namespace KxMobile
{

/// One screen of the game, as the application starts, steps and ends it. Stages derive from StageBase.
class GameStage
{
public:
    virtual ~GameStage() = default;

    /// Called once, before the stage becomes the running scene.
    virtual void StageBegin() = 0;
    /// Called once, before the next stage is created or when the application ends.
    virtual void StageEnd() = 0;
    /// Called every frame, after that frame's command and notification. The time is always 0: stages count ticks.
    virtual void StageProcess(float seconds) = 0;

    virtual void SetInputShow(bool isShown) = 0;
    virtual void KeyBackClicked() = 0;
    /// Refreshes the display of the player's money.
    virtual void UpdateUserMoney() {}

    // For a stage with a login panel.
    virtual void SetKeyBoardIsShow(bool /*isShown*/) {}
    virtual void AutoLogin() {}
};

} // namespace KxMobile
