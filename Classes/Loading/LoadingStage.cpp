/*
 * Shows two logos on white and asks for the login stage after about a second. StageProcess
 * advances m_step by at most one step a frame. The timer only sets m_timerFired, which the WAIT
 * step takes, so the change of stage is requested from the frame loop and not from the timer. DONE
 * keeps the request from being made again.
 */
#include "Classes/Loading/LoadingStage.h"

#include "Classes/GameApp.h"
#include "Engine/Nodes/ColorLayer.h"
#include "Engine/Nodes/Sprite.h"
#include "KxMobile/Platform/Sound/SoundController.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Placement.h"

namespace
{

constexpr Engine::Point MAKER_LOGO_ANCHOR{1, 0};
// With the anchor at the picture's lower right corner, this leaves a margin of 10 to both edges of
// the screen.
constexpr Engine::Point MAKER_LOGO_OFFSET{-10, 10};
constexpr float SPLASH_SECONDS = 1;
constexpr char TIMER[] = "GoNextState";

} // namespace

Engine::Ref<LoadingStage> LoadingStage::create()
{
    return Engine::makeRef<LoadingStage>();
}

LoadingStage::LoadingStage() : m_layer(add(Engine::Layer::create())) {}

void LoadingStage::StageBegin()
{
    m_layer->addChild(Engine::ColorLayer::create(Engine::withAlpha(Engine::Colors::WHITE, Engine::OPAQUE)));
    KxMobile::AddAt(m_layer, Engine::Sprite::create("Kobaltrix.png"), DisplayFix::Center());
    KxMobile::AddAt(m_layer, Engine::Sprite::create("Zov.png"), DisplayFix::RightBottom() + MAKER_LOGO_OFFSET,
                    MAKER_LOGO_ANCHOR);

    // The launch and a forced logout both find the flag clear, and are silent.
    if (theApp().GetLogoSoundFlag())
        SoundController::Instance().PlaySoundWithNormalVolume("LOGO.mp4");
    theApp().SetLogoSoundFlag(true);
}

void LoadingStage::StageProcess(float /*seconds*/)
{
    switch (m_step)
    {
    case Step::START:
        m_step = Step::SET_TIMER;
        break;
    case Step::SET_TIMER:
        schedule(
            TIMER, [this](float) { GoNextState(); }, SPLASH_SECONDS);
        m_step = Step::WAIT;
        break;
    case Step::WAIT:
        if (std::exchange(m_timerFired, false))
        {
            // One firing is enough, so the timer is taken off here.
            unschedule(TIMER);
            m_step = Step::LEAVE;
        }
        break;
    case Step::LEAVE:
        theApp().ChangeStage(KxMobile::STAGE_LOGIN);
        m_step = Step::DONE;
        break;
    case Step::DONE:
        break;
    }
}
