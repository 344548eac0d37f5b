/*
 * Drives the game from one repeating scheduler callback: it runs the base loop, switches the stage
 * if another is wanted, passes on what the hub has received and then steps the stage. A change of
 * stage is a request held in m_requestedKind, which the next frame compares with m_currentKind.
 * Initialize makes the first stage itself, before the callback is scheduled. The application lives
 * behind a plain pointer from the first call of theApp until Destroy.
 */
#include "Classes/GameApp.h"

#include "Classes/ResourceNames/MessageBoxLayout.h"
#include "Classes/StageFactory.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Services/Log.h"
#include "KxMobile/Common/Config/ConfigCross.h"
#include "KxMobile/Common/Config/ConfigReader.h"
#include "KxMobile/Common/Config/UrlTable.h"
#include "KxMobile/Common/Facades/GoogleAnalyticsCross.h"
#include "KxMobile/Common/Hub/UserApplication.h"
#include "KxMobile/Common/MsgBox/MsgBoxMgr.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/Platform/ResourceNames/Identity.h"
#include "KxMobile/Platform/Settings/DeploymentSettings.h"
#include "KxMobile/Platform/Settings/UserPreferences.h"
#include "KxMobile/Platform/Sound/SoundController.h"

using namespace KxMobile;

namespace
{

constexpr float FRAME_SECONDS = 1.0F / 60;
constexpr int MSGBOX_FONT_SIZE = 38;
constexpr float MSGBOX_FRAME_SECONDS = 0.3F;
constexpr char STORE_PAGE[] = "market://details?id=";

/// A plain pointer, so that nothing ends the application at exit, when what it uses may be gone.
GameApp* g_app = nullptr;

} // namespace

GameApp& theApp()
{
    // g_app is set only after the constructor returns, so nothing the constructor calls may use
    // theApp: it would find null and begin a second application.
    if (!g_app)
        g_app = new GameApp;
    return *g_app;
}

void GameApp::Destroy()
{
    // The pointer is cleared after the destructor, so that code which calls theApp while the stage
    // ends gets this object and not a new one. Deleting null does nothing, so Destroy may also
    // come without a launch.
    delete g_app;
    g_app = nullptr;
}

GameApp::GameApp()
{
    SetMsgBoxData();
}

GameApp::~GameApp()
{
    Engine::log("~GameApp");
    // The callback captures this and must be gone before the object is.
    Engine::Scheduler::getInstance().unscheduleAll(this);
    MsgBoxMgr::GetInstance().CloseTopBox();
    if (m_stage)
        m_stage->StageEnd();
    // The stage dies here, while theApp still answers.
    Engine::Director::getInstance().reset();
    m_stage.reset();
    SoundController::Instance().SoundControlerUnloadAllSound(false);
}

void GameApp::SetMsgBoxData()
{
    using namespace ResourceNames;

    MsgObjData layout;
    layout.singleButtonPoint = MSGBOX_SINGLE_BUTTON_POINT;
    layout.confirmPoint = MSGBOX_CONFIRM_POINT;
    layout.cancelPoint = MSGBOX_CANCEL_POINT;
    layout.plainTextPoint = MSGBOX_PLAIN_TEXT_POINT;
    layout.textPoint = MSGBOX_TEXT_POINT;
    layout.extraPoints.assign(MSGBOX_EXTRA_POINTS.begin(), MSGBOX_EXTRA_POINTS.end());
    layout.textSize = MSGBOX_TEXT_SIZE;
    layout.plainFontSize = MSGBOX_FONT_SIZE;
    layout.fontSize = MSGBOX_FONT_SIZE;
    layout.color = MSGBOX_TEXT_COLOR;
    layout.frameDelay = MSGBOX_FRAME_SECONDS;
    layout.animationPoint = MSGBOX_ANIMATION_POINT;
    layout.frames = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2};
    MsgBoxMgr::GetInstance().SetLayout(std::move(layout));
}

void GameApp::Initialize()
{
    if (!MultiLanguage::Instance().IsChineseLanguage())
        MsgBoxMgr::GetInstance().SetSheetName("MSG_BOX_en");

    // CreateStage builds whatever m_requestedKind names, so it is set first. RunStage makes
    // m_currentKind equal to it, and the first frame finds nothing to switch.
    m_requestedKind = STAGE_LOADING;
    m_stage = CreateStage();
    MsgBoxMgr::GetInstance().SetNowGameStage(m_stage, STAGE_LOADING);
    GoogleAnalyticsCross::Instance().SetProperty(DeploymentSettings::Current().analyticsTrackingId,
                                                 ResourceNames::GAME_NAME);
    RunStage(STAGE_LOADING);

    SoundController::Instance().SetBackGroundMusicONOFF(UserPreferences::Instance().GetMusic());
    SoundController::Instance().SetSoundONOFF(UserPreferences::Instance().GetSound());
    Engine::Scheduler::getInstance().schedule(
        this, "GameLoop", [this](float) { GameLoop(); }, FRAME_SECONDS);
}

void GameApp::CheckAutoLogin()
{
    if (IsNetworkAvailable() && m_currentKind == STAGE_LOGIN && m_stage)
        m_stage->AutoLogin();
}

std::string GameApp::GetCommentURL() const
{
    return std::string(STORE_PAGE) + ConfigCross::BUNDLE_IDENTIFIER;
}

void GameApp::GetGameConfig()
{
    // The order of the tests matters: without a network the flag stays clear, so a later call can
    // still make the requests. With one, the first call sets it and goes on, and later calls
    // return here.
    if (!IsNetworkAvailable() || std::exchange(m_configRequested, true))
        return;
    ConfigReader& reader = ConfigReader::Instance();
    reader.RequestConfigResource(KX_CONFIG_URL(), "");
    reader.RequestConfigResource(Vaskor::FillTemplate(GAME_CONFIG_URL(), ConfigCross::BUNDLE_IDENTIFIER),
                                 ResourceNames::LOAD_CONFIG_COMPLETE);
}

std::shared_ptr<Kx2::IUserClient> GameApp::GetUserClient() const
{
    return UserApplication::sharedUserApplication().GetUserClient();
}

Engine::Ref<StageBase> GameApp::CreateStage()
{
    return MakeStage(m_requestedKind);
}

void GameApp::GameLoop()
{
    GameBaseLoop();
    StageCreateLoop();
    if (!m_stage)
        return;

    UserApplication& hub = UserApplication::sharedUserApplication();
    // At most one command and one notification are handled in a frame.
    if (Kx2::Command command; hub.CommandProcess(UserApplication::GAME_SLOT, command))
        m_stage->OnCommand(UserApplication::GAME_SLOT, command);
    if (NetNotify notify; hub.NetNotifyProcess(notify))
        NetProcess(notify, *m_stage);
    // Stages get 0 and not the frame's length, so they must keep time themselves.
    m_stage->StageProcess(0);
}

void GameApp::StageCreateLoop()
{
    const GAME_STAGE kind = m_requestedKind;
    if (kind == m_currentKind || !HasStage(kind))
        return;

    // Kept before StageBegin runs, since the lobby asks there whether the player came from the
    // table.
    m_previousKind = m_currentKind;
    if (m_stage)
    {
        MsgBoxMgr::GetInstance().CloseTopBox();
        m_stage->StageEnd();
        Engine::TextureCache::getInstance().removeAllTextures();
    }
    m_stage = CreateStage();
    MsgBoxMgr::GetInstance().SetNowGameStage(m_stage, kind);
    GoogleAnalyticsCross::Instance().SetScreenName(GetStageName(kind));
    RunStage(kind);
}

void GameApp::RunStage(GAME_STAGE kind)
{
    if (m_stage)
    {
        m_stage->StageBegin();
        Engine::Director::getInstance().replaceScene(m_stage);
    }
    // Also set when no stage could be made, so that the attempt is not repeated in each frame.
    m_currentKind = kind;
}
