/*
 * Plays the big-win animation as a chain of timed steps. Play starts a fast timer on Process,
 * which waits until the current step's delay has passed, acts, and moves on to the next step.
 * Sprites that later steps change are held in references, which Init, AddFlashes and ChangeRicePic
 * fill. The finished picture stays until Clear, which also has to come before another Play, as
 * Play removes no old sprites.
 */
#include "Classes/Play/Component/Result/WinAction.h"

#include "Classes/Play/Component/Stagecraft.h"
#include "Engine/Actions/Actions.h"
#include "KxMobile/Platform/ResourceNames/Sounds.h"
#include "Vaskor/Text/Sprintf.h"
#include "Vaskor/TickClock.h"

#include <array>

using namespace Engine;

namespace
{
constexpr Point CENTRE{0.5, 0.5};
constexpr Point DIMMER_POINT{0.5125, 0.291};
constexpr Point LEFT_RICE_POINT{0.49, 0.516};
constexpr Point RIGHT_RICE_POINT{0.51, 0.516};
constexpr Point CROWN_START_POINT{0.5, 1.25};
constexpr Point CROWN_POINT{0.5, 0.75};
constexpr int TITLE_Z = 10;
constexpr int FLASH_Z = 15;
constexpr float RICE_TILT = 15;
constexpr float TITLE_START_SCALE = 6;

constexpr char TIMER[] = "Process";
constexpr float PROCESS_SECONDS = 0.01F;
/// How long each step waits before it acts, in milliseconds.
constexpr std::array<std::uint32_t, 7> STEP_DELAYS{1500, 700, 500, 450, 450, 35, 35};
constexpr float DIMMER_FADE_SECONDS = 0.5F;
constexpr float TITLE_FALL_SECONDS = 0.6F;
constexpr float CROWN_FALL_SECONDS = 0.4F;
constexpr float RICE_RISE_SECONDS = 0.3F;
// The flash starts at picture 10 and is discarded four waits of 35 ms later, so its fade of 100 ms
// fits into those 140 ms.
constexpr float FLASH_SECONDS = 0.1F;
constexpr int FLASH_AT_PICTURE = 10;
constexpr int LAST_RICE_PICTURE = 13;
} // namespace

void WinAction::Play()
{
    m_step = Step::SPOTLIGHT;
    // The first delay counts from here, so nothing appears for the first 1.5 seconds.
    m_stepTick = Vaskor::TickClock::Now();
    schedule(
        TIMER, [this](float) { Process(); }, PROCESS_SECONDS);
}

void WinAction::Clear()
{
    m_step = Step::SPOTLIGHT;
    // The timer stops before the references are emptied, so that Process cannot run on without its
    // sprites.
    unschedule(TIMER);
    removeAllChildren();
    for (Ref<Sprite>* sprite : {&m_dimmer, &m_leftRice, &m_rightRice, &m_crown, &m_title, &m_crownFlash, &m_titleFlash})
        sprite->reset();
    // This comes last, because the parent may hold the only reference to this node unless its
    // owner keeps one, as ResultMgr does.
    removeFromParent();
}

void WinAction::Process()
{
    if (Vaskor::TickClock::Since(m_stepTick) < STEP_DELAYS.at(static_cast<std::size_t>(m_step)))
        return;
    // Set before the step acts, so that a step which returns early waits its full delay again.
    m_stepTick = Vaskor::TickClock::Now();

    switch (m_step)
    {
    case Step::SPOTLIGHT:
        Init();
        break;
    case Step::TITLE:
        ShowTitle();
        break;
    case Step::CROWN:
        ShowCrown();
        break;
    case Step::RICE:
        ShowRice();
        break;
    case Step::FLASHES:
        AddFlashes();
        ChangeRicePic(m_ricePicture + 1);
        break;
    case Step::GLINT:
        ChangeRicePic(m_ricePicture + 1);
        if (m_ricePicture == FLASH_AT_PICTURE)
            Flash();
        // Staying in this step shows one picture per pass. FLASHES left number 2, so eleven passes
        // bring 3 to 13, with the flash on the eighth.
        if (m_ricePicture < LAST_RICE_PICTURE)
            return;
        break;
    case Step::END:
    case Step::FINISHED:
        Discard(m_crownFlash);
        Discard(m_titleFlash);
        unschedule(TIMER);
        break;
    }
    m_step = static_cast<Step>(static_cast<int>(m_step) + 1);
}

void WinAction::Init()
{
    AddSprite(*this, "B_Spotlight.png", OnScreen(CENTRE));
    m_dimmer = AddSprite(*this, "B_SmallBlack.png", OnScreen(DIMMER_POINT));
    m_dimmer->runAction(FadeOut::create(DIMMER_FADE_SECONDS));

    ChangeRicePic(1);
    // Tilt and hiding have to follow ChangeRicePic, since it makes new sprites that are upright
    // and visible.
    m_leftRice->setRotation(RICE_TILT);
    m_rightRice->setRotation(-RICE_TILT);
    m_leftRice->setVisible(false);
    m_rightRice->setVisible(false);

    m_crown = AddHiddenSprite(*this, "B_Crown.png", OnScreen(CROWN_START_POINT), TITLE_Z);
    m_title = AddHiddenSprite(*this, "B_Winner.png", OnScreen(CENTRE), TITLE_Z);
}

void WinAction::ShowTitle()
{
    // Its fade of 500 ms is over by now, as this step waits 700 ms.
    Discard(m_dimmer);
    m_title->setVisible(true);
    m_title->setScale(TITLE_START_SCALE);
    m_title->runAction(EaseBounceOut::create(ScaleTo::create(TITLE_FALL_SECONDS, 1)));
}

void WinAction::ShowCrown()
{
    m_crown->setVisible(true);
    m_crown->runAction(EaseBounceOut::create(MoveTo::create(CROWN_FALL_SECONDS, OnScreen(CROWN_POINT))));
}

void WinAction::ShowRice()
{
    for (Sprite* rice : {m_leftRice.get(), m_rightRice.get()})
    {
        rice->setVisible(true);
        // The turn takes 300 ms, and the next step replaces these sprites with upright ones no
        // sooner than after 450 ms.
        rice->runAction(RotateTo::create(RICE_RISE_SECONDS, 0));
    }
}

void WinAction::AddFlashes()
{
    m_crownFlash = AddHiddenSprite(*this, "B_CrownFlash.png", OnScreen(CROWN_POINT), FLASH_Z);
    m_titleFlash = AddHiddenSprite(*this, "B_WinnerFlash.png", OnScreen(CENTRE), FLASH_Z);
}

void WinAction::Flash()
{
    for (Sprite* flash : {m_crownFlash.get(), m_titleFlash.get()})
    {
        flash->setVisible(true);
        flash->runAction(FadeOut::create(FLASH_SECONDS));
    }
    PlayEffect(ResourceNames::SOUND_WINNER);
}

void WinAction::ChangeRicePic(int number)
{
    m_ricePicture = number;
    const std::string picture = Vaskor::Sprintf("B_Rice_%02d.png", number);
    Discard(m_leftRice);
    Discard(m_rightRice);

    m_leftRice = AddSprite(*this, picture, OnScreen(LEFT_RICE_POINT));
    // Each half turns about its lower inner corner, and the right one is flipped to mirror the
    // left.
    m_leftRice->setAnchorPoint({1, 0});
    m_rightRice = AddSprite(*this, picture, OnScreen(RIGHT_RICE_POINT));
    m_rightRice->setAnchorPoint({0, 0});
    m_rightRice->setFlipX(true);
}
