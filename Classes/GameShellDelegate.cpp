/*
 * Launches the game and then follows the app into the background and back. The launch fits the
 * screen and sets up the language and the config reader before theApp's Initialize starts the
 * first stage, which builds on all of these. Pausing and resuming mirror each other, with a pair
 * of flags that keeps the animation from being stopped or started twice in a row.
 */
#include "Classes/GameShellDelegate.h"

#include "Classes/GameApp.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/View.h"
#include "Engine/Services/Log.h"
#include "KxMobile/Common/Config/ConfigReader.h"
#include "KxMobile/Common/Config/UrlTable.h"
#include "KxMobile/Common/Facades/DeviceCross.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/Platform/Settings/UserPreferences.h"
#include "KxMobile/Platform/Sound/SoundController.h"
#include "KxMobile/UI/Sprites/RenderTextureMgr.h"

#include <algorithm>

using namespace KxMobile;

namespace
{

constexpr Engine::Size DESIGN_SIZE{960, 640};
constexpr double FRAME_SECONDS = 1.0 / 60;

} // namespace

GameShellDelegate::~GameShellDelegate()
{
    GameApp::Destroy();
}

bool GameShellDelegate::applicationDidFinishLaunching()
{
    Engine::log("GameShellDelegate::applicationDidFinishLaunching");
    FitScreen();
    Engine::Director::getInstance().setAnimationInterval(FRAME_SECONDS);
    // The art has pictures in both Chinese scripts.
    MultiLanguage::Instance().AddResourceLanguage(LANGUAGE_SIMPLIFIED_CHINESE);
    // The reader must know the client and the domain before GetGameConfig makes its requests
    // through it.
    InitConfigReader();
    theApp().GetGameConfig();
    if (!UserPreferences::Instance().IsTransferLogin())
        UserPreferences::Instance().SetTransCheckKey("");
    theApp().Initialize();
    return true;
}

void GameShellDelegate::FitScreen()
{
    auto& director = Engine::Director::getInstance();
    auto& view = Engine::View::getInstance();
    director.setView(&view);

    // Launch in the entry points sets the frame size before it runs the delegate, so this is the
    // real window.
    const Engine::Size window = view.getFrameSize();
    Engine::log("WinSizeInPixels width:%02f, height:%02f", window.width, window.height);
    view.setDesignSize(DESIGN_SIZE);
    Engine::log("DesignResolution width: %02f height: %02f", DESIGN_SIZE.width, DESIGN_SIZE.height);

    // Pictures shrink by as much as the design area is cropped, so that a layout which fits at 3:2 fits everywhere.
    const float vertical = window.height / DESIGN_SIZE.height;
    const float horizontal = window.width / DESIGN_SIZE.width;
    // A window of 1920 by 1080 gives 1080 / 640 = 1.6875 and 1920 / 960 = 2, so the factor is
    // about 1.19. At 3:2 both ratios are equal and it is 1. Dividing the larger by the smaller
    // keeps it from falling below 1, whether the window is wider or narrower than the design.
    const float factor = std::max(vertical, horizontal) / std::min(vertical, horizontal);
    director.setContentScaleFactor(factor);
    Engine::log("ContentScaleFactor: %02f", factor);
}

void GameShellDelegate::InitConfigReader()
{
    using namespace ConfigCross;

    const bool isChinese = MultiLanguage::Instance().IsChineseLanguage();
    ConfigReader::Instance().initWithUserClientInfo(
        {GAME_KIND, DeviceCross::Instance().GetUniversalClientType(), 0}, BUNDLE_IDENTIFIER,
        isChinese ? BANNER_AD_IDENTIFIER : BANNER_AD_IDENTIFIER_EN, CONFIG_DOMAIN(),
        isChinese ? BANNER_AD_NEWS_IDENTIFIER : BANNER_AD_NEWS_IDENTIFIER_EN);
}

void GameShellDelegate::applicationDidEnterBackground()
{
    auto& director = Engine::Director::getInstance();
    director.pause();
    // Both flags start clear, so the first call of either kind acts. A second pause without a
    // resume between them skips this block but repeats the other steps.
    if (!m_enteredBackground)
    {
        director.stopAnimation();
        m_enteredBackground = true;
        m_enteredForeground = false;
    }
    // The lobby sets this block when its connection fails; a trip to the background lifts it.
    UserPreferences::Instance().SetAutoLoginBlocked(false);
    theApp().OnAppStatusChanged(APP_STATUS::BACKGROUND);
    SoundController::Instance().PauseBackGroundMusic();
    SoundController::Instance().SetSoundONOFF(false);
}

void GameShellDelegate::applicationWillEnterForeground()
{
    auto& director = Engine::Director::getInstance();
    director.resume();
    if (!m_enteredForeground)
    {
        director.startAnimation();
        m_enteredBackground = false;
        m_enteredForeground = true;
    }
    RenderTextureMgr::Instance()->UpdateRenderTexture();
    theApp().OnAppStatusChanged(APP_STATUS::FOREGROUND);
    SoundController::Instance().ResumeBackGroundMusic();
}
