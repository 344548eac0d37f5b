#pragma once

#include "Engine/Nodes/Sprite.h"

/// The four seconds of spotlight, title, crown and ears of rice when the local player alone wins the main pot.
class WinAction : public Engine::Node
{
public:
    void Play();
    [[nodiscard]] bool IsPlayEnd() const { return m_step == Step::FINISHED; }
    /// Also leaves the parent. It can be played again afterwards.
    void Clear();

private:
    enum class Step
    {
        SPOTLIGHT,
        TITLE,
        CROWN,
        RICE,
        FLASHES,
        GLINT,
        END,
        FINISHED,
    };

    void Process();
    void Init();
    void ShowTitle();
    void ShowCrown();
    void ShowRice();
    void AddFlashes();
    void Flash();
    void ChangeRicePic(int number);

    Step m_step = Step::SPOTLIGHT;
    std::uint32_t m_stepTick = 0;
    int m_ricePicture = 1;
    Engine::Ref<Engine::Sprite> m_dimmer;
    Engine::Ref<Engine::Sprite> m_leftRice;
    Engine::Ref<Engine::Sprite> m_rightRice;
    Engine::Ref<Engine::Sprite> m_crown;
    Engine::Ref<Engine::Sprite> m_title;
    Engine::Ref<Engine::Sprite> m_crownFlash;
    Engine::Ref<Engine::Sprite> m_titleFlash;
};
