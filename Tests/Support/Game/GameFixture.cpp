/*
 * Drives the game inside the test process and keeps its clock in step with the local portal.
 * Launch copies the portal's ports into the deployment settings, installs these and then runs the
 * game's delegate. From then on the helpers act as player or device and step frames, while
 * AfterFrame and AfterSteps call Settle, which waits until the portal counts no new traffic. Quit
 * takes the game down before the portal and turns missing assets into failures. EarlierRun plays a
 * whole run in a child process that shares the data folder.
 */
#include "Tests/Support/Game/GameFixture.h"

#include "Classes/GameShellDelegate.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Menus/MenuItem.h"
#include "Engine/Services/Files.h"
#include "Engine/Services/HttpClient.h"
#include "Engine/Widgets/TextEntry.h"
#include "KxMobile/Common/Config/ConfigCross.h"
#include "KxMobile/Common/Config/ConfigReader.h"
#include "KxMobile/Common/Facades/AppCross.h"
#include "KxMobile/Common/Hub/UserApplication.h"
#include "KxMobile/Common/Login/LoginView.h"
#include "KxMobile/Common/MsgBox/MsgBoxMgr.h"
#include "KxMobile/Platform/ResourceNames/Identity.h"
#include "KxMobile/UI/Overlays/LoadingView.h"
#include "Tests/Support/Game/OtherThreads.h"

#include <gtest/gtest-spi.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace Testing
{
namespace
{

using namespace KxMobile;

/// Names the data folder to the process of an earlier run.
constexpr char DATA_FOLDER_VARIABLE[] = "STARVELLIUM_TEST_DATA_FOLDER";
// Used both as the pause that lets polling threads take their turn and as the longest single wait
// for HTTP transfers.
constexpr std::chrono::milliseconds SOCKET_POLLING_INTERVAL{1};

// Settling takes real time, so it follows every frame only just after there was traffic.
constexpr int QUIET_FRAMES_BETWEEN_SETTLINGS = 12;
// After traffic, frames 1 to 4 each settle. If it stays quiet and stepping goes on, the next
// settling comes 12 frames later, at frame 16.
constexpr int BUSY_FRAMES_AFTER_TRAFFIC = 4;
/// Against peers that never stop talking.
constexpr int MAX_SETTLING_ROUNDS = 100;

// The variable is set by EarlierRun, so in its child process the inherited folder wins over a
// fresh one.
std::filesystem::path ChooseDataFolder(const std::filesystem::path& temporaryFolder)
{
    const char* inherited = std::getenv(DATA_FOLDER_VARIABLE);
    return inherited ? inherited : temporaryFolder / "data";
}

std::string Endpoint(std::uint16_t port)
{
    return std::string(Portal::HOST) + ":" + std::to_string(port);
}

} // namespace

// The shell is built from m_dataFolder, so that member has to stay declared before it in the
// class.
GameFixture::GameFixture() : m_dataFolder(ChooseDataFolder(Folder())), shell(m_dataFolder)
{
    // Sounds are loaded, so that a missing one is found out, and played to nobody.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Keeps clients that honour this variable from sending requests for the local portal through a
    // proxy set on the machine.
    setenv("no_proxy", "*", 1);
    portalSettings.artFolder = ART_FOLDER;
    // The local portal serves its pages over plain HTTP.
    deployment.secureScheme = "http";
}

GameFixture::~GameFixture()
{
    Quit();
}

Portal::TestPortal& GameFixture::GetPortal()
{
    // The settings are handed over once, here. Later calls return the same portal, whatever has
    // changed in them since.
    if (!m_portal)
        m_portal = std::make_unique<Portal::TestPortal>(portalSettings);
    return *m_portal;
}

void GameFixture::Launch()
{
    // Static, so it outlasts the fixture: a second fixture in the same process throws here too,
    // even after the first has quit.
    static bool hasLaunched = false;
    if (std::exchange(hasLaunched, true))
        throw std::logic_error("A process launches the game once: run one test at a time, and restart by EarlierRun");

    // The portal must be running before the settings are filled in, because its ports are known
    // only then.
    const Portal::Ports& ports = GetPortal().GetPorts();
    deployment.loginPort = ports.account;
    deployment.verifyPort1 = ports.verify;
    deployment.verifyPort2 = ports.verify2;
    deployment.UseWebHost(Endpoint(ports.web));
    // Leaving out the art takes precedence: texts that were overridden as well are then not used.
    if (m_withoutArt)
    {
        const std::filesystem::path empty = Folder() / "no-art";
        std::filesystem::create_directories(empty);
        deployment.artFolder = empty.string();
    }
    else
        deployment.artFolder = m_textOverrides.empty() ? ART_FOLDER : ArtWithOverriddenTexts();
    deployment.dataFolder = m_dataFolder;

    Engine::Director::getInstance().reset();
    SetFrameSize(screen);
    // The game works this out for itself.
    Engine::Director::getInstance().setContentScaleFactor(1);
    DeploymentSettings::Install(deployment);
    // The shell's flag is read at this point. A change during the run goes through ReportNetwork,
    // which updates both sides.
    AppCross::Instance().SetIsHaveNetwork(shell.hasNetwork);

    m_delegate = std::make_unique<GameShellDelegate>();
    EXPECT_TRUE(m_delegate->run());
    Step();
}

// Links to every entry of the art folder except the English table, and writes a changed copy of
// that table beside the links. The shared art itself is not touched.
std::filesystem::path GameFixture::ArtWithOverriddenTexts() const
{
    namespace fs = std::filesystem;
    const fs::path art = Folder() / "art";
    const fs::path table = "Localizable_en.plist";
    fs::create_directories(art);
    for (const fs::directory_entry& entry : fs::directory_iterator(ART_FOLDER))
        if (entry.path().filename() != table)
            fs::create_symlink(entry.path(), art / entry.path().filename());

    std::string plist = Engine::Files::read(fs::path(ART_FOLDER) / table).value();
    for (const auto& [key, text] : m_textOverrides)
    {
        // The value's tag must follow the key's directly, without white space. For the key "OK"
        // this entry is 21 characters long, so the old text begins at start + 21 and runs up to
        // the next closing tag. The new text goes in as raw XML.
        const std::string entry = "<key>" + key + "</key><string>";
        const std::size_t start = plist.find(entry);
        if (start == std::string::npos)
            throw std::invalid_argument("The English table has no " + key);
        const std::size_t from = start + entry.size();
        plist.replace(from, plist.find("</string>", from) - from, text);
    }
    Engine::Files::writeAtomically(art / table, plist);
    return art;
}

void GameFixture::ReachLoginScreen()
{
    if (!m_delegate)
        Launch();
    // The view can exist while a login is under way or the overlay covers it, so all three
    // conditions must hold in the same frame.
    ASSERT_TRUE(StepUntil([this] {
        const auto* view = Find<LoginView>();
        return view && !view->IsLoggingIn() && !IsLoadingOverlayShown();
    })) << "The login screen takes no input";
}

void GameFixture::SubmitLogin(const std::string& account, const std::string& password)
{
    // A fatal assertion returns only from the function it stands in, so the caller has to check
    // for it before it uses the view.
    ASSERT_NO_FATAL_FAILURE(ReachLoginScreen());
    const LoginView& view = The<LoginView>();
    Type(view.GetAccountTextField(), account);
    Type(view.GetPasswordTextField(), password);
    Tap(view.GetLoginButton());
}

void GameFixture::SignIn(const std::string& account)
{
    ASSERT_NO_FATAL_FAILURE(SubmitLogin(account));
    // This looks at the requested stage, not the current one as StepUntilStage does. The two
    // frames afterwards leave time for the change.
    ASSERT_TRUE(StepUntil([] { return theApp().GetRequestedStageKind() == STAGE_LOBBY; }))
        << "Not signed in: " << (Box() ? Box()->GetText() : "no box is shown");
    Step(2);
}

void GameFixture::LaunchWithoutStages()
{
    Launch();
    // Takes away the application's own scheduled work. The new scene calls GameBaseLoop in its
    // place, once a frame.
    Engine::Scheduler::getInstance().unscheduleAll(&theApp());
    const auto scene = Engine::Scene::create();
    scene->schedule("GameBaseLoop", [](float) { theApp().GameBaseLoop(); });
    // The message boxes are told of the new scene before it replaces the old one; the stage kind
    // stays as it was.
    MsgBoxMgr::GetInstance().SetNowGameStage(scene, theApp().GetCurrentStageKind());
    Engine::Director::getInstance().replaceScene(scene);
    // The configuration files come in the first frame, the platform status in the next.
    Step(2);
}

void GameFixture::SetLogin(const std::string& account)
{
    Kx2::ConnectParameters parameters;
    parameters.userName = account;
    parameters.password = Portal::TestPortal::PASSWORD;
    parameters.checkKey = GetPortal().IssueCheckKey(account);
    // This is the portal's login port. The deployment's loginPort, set in Launch, holds the
    // account port instead.
    parameters.endpoint = Vaskor::IpEndpoint::FromString(Endpoint(GetPortal().GetPorts().login));

    UserApplication::sharedUserApplication().SetConnectParams(parameters);
}

void GameFixture::ConnectAs(const std::string& account)
{
    SetLogin(account);
    UserApplication& hub = UserApplication::sharedUserApplication();
    hub.Connect(ResourceNames::GAME_NAME, {ConfigCross::GAME_KIND, Kx2::UserClientType::ANDROID_DEVICE, 0}, 0, 0);
    // Waits in real time and steps no frames, so the connection has to come about on the client's
    // own threads.
    ASSERT_TRUE(WaitUntil([&hub] { return hub.GetUserClient()->IsConnected(); }));
    Settle();
}

void GameFixture::Quit()
{
    if (m_delegate)
    {
        // The game goes first, then its connection, and the portal last, so that neither of them
        // outlives the server it talks to.
        m_delegate.reset();
        UserApplication::sharedUserApplication().ResetUserClient();
    }
    m_portal.reset();

    // A test may well make the portal send a malformed document.
    AllowMissing("a web answer");
    // With an empty art folder nearly everything would be reported, so the check is left out.
    if (m_withoutArt)
        return;
    for (const std::string& line : MissingAssets())
    {
        // An allowed name may stand anywhere in the line: allowing "icon.png" also excuses a line
        // about "big_icon.png".
        const auto names = [&line](const std::string& name) { return line.find(name) != std::string::npos; };
        if (std::none_of(m_allowedMissing.begin(), m_allowedMissing.end(), names))
            ADD_FAILURE() << line;
    }
}

void GameFixture::EarlierRun(const std::function<void()>& play)
{
    ASSERT_FALSE(m_delegate) << "An earlier run comes before Launch";
    // Runs in the child process only. Assertions there cannot reach the parent's test result, so
    // they are collected, printed to the error stream and turned into the exit code.
    const auto playAndExit = [&] {
        testing::TestPartResultArray failures;
        {
            const testing::ScopedFakeTestPartResultReporter collector(&failures);
            play();
            // Quits while the collector is still in place, so that missing assets count as
            // failures of the earlier run.
            Quit();
        }
        for (int index = 0; index < failures.size(); ++index)
            std::cerr << failures.GetTestPartResult(index);
        // std::exit does not unwind the stack, so the fixture's destructor never runs and the
        // folder must be removed by hand.
        std::filesystem::remove_all(Folder());
        std::exit(failures.size() > 0 ? EXIT_FAILURE : EXIT_SUCCESS);
    };

    // In this style the test program is started afresh, and runs this test up to here.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Must be set before the child starts, which inherits it and reads it in its fixture's
    // constructor. This process chose its folder long before.
    setenv(DATA_FOLDER_VARIABLE, m_dataFolder.c_str(), 1);
    EXPECT_EXIT(playAndExit(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

void GameFixture::AfterFrame()
{
    AwaitHttp();
    ++m_framesSinceSettling;
    // Both counters go up by one each frame. Settle sets the second back to zero, and the first
    // only if it finds traffic.
    if (++m_framesSinceTraffic <= BUSY_FRAMES_AFTER_TRAFFIC || m_framesSinceSettling >= QUIET_FRAMES_BETWEEN_SETTLINGS)
        Settle();
}

void GameFixture::AfterSteps()
{
    // Zero means that the last frame has settled already.
    if (m_framesSinceSettling > 0)
        Settle();
}

void GameFixture::Settle()
{
    m_framesSinceSettling = 0;
    if (!m_portal)
        return;
    AwaitHttp();
    // A round is quiet when the portal's count is the same before and after the other threads had
    // their turn; the first quiet round ends the loop.
    for (int round = 0; round < MAX_SETTLING_ROUNDS; ++round)
    {
        // Like every call, this one first has the portal run the timers that are due.
        const std::uint64_t before = m_portal->CountFrames();
        LetOtherThreadsRun(SOCKET_POLLING_INTERVAL);
        const std::uint64_t after = m_portal->CountFrames();
        // Compares with the count of the previous settling, so traffic between the two is noticed
        // as well. With 10 then and 12 both before and after now, the round is quiet, yet the busy
        // frames start anew.
        if (std::exchange(m_portalFrames, after) != after)
            m_framesSinceTraffic = 0;
        if (before == after)
            break;
    }
}

void GameFixture::AwaitHttp()
{
    const Engine::HttpClient& client = Engine::HttpClient::instance();
    // A withheld answer would keep this loop going for ever: no frame runs meanwhile, so game time
    // could not reach a timeout.
    const auto isWithheld = [this] {
        return m_portal && m_portal->With<Portal::WebSite>(
                               [](Portal::WebSite& site) { return site.GetListener().CountSilenced() > 0; });
    };
    while (client.pendingCount() > 0 && !isWithheld() && !client.waitForTransfers(SOCKET_POLLING_INTERVAL))
    {
    }
}

bool GameFixture::StepUntilStage(GAME_STAGE kind, double maxSeconds)
{
    return StepUntil([kind] { return theApp().GetCurrentStageKind() == kind; }, maxSeconds);
}

bool GameFixture::IsLoadingOverlayShown() const
{
    return LoadingView::Instance()->getIsLoading();
}

void GameFixture::Type(const Engine::Node* editBox, const std::string& text, bool pressReturn)
{
    Tap(editBox);
    const std::optional<int> field = shell.GetTextField();
    ASSERT_TRUE(field) << "The tap opened no text field";
    Engine::TextEntry::textChanged(*field, text);
    Engine::TextEntry::textEntryEnded(*field, pressReturn);
    // The fake shell would otherwise keep the old key, and the check above would pass next time
    // even if the tap opened nothing.
    shell.CloseTextField();
    Step();
}

void GameFixture::PressBackKey()
{
    AppCross::Instance().ClickBackBtn();
    Step();
}

void GameFixture::ReportNetwork(bool isUp)
{
    // The shell and the application must agree before the configuration reader is called.
    shell.hasNetwork = isUp;
    AppCross::Instance().SetIsHaveNetwork(isUp);
    ConfigReader::Instance().CheckWaitConfig();
    Step();
}

void GameFixture::EnterBackground()
{
    // Needs the delegate, so Launch comes first.
    m_delegate->applicationDidEnterBackground();
    Step();
}

void GameFixture::EnterForeground()
{
    m_delegate->applicationWillEnterForeground();
    Step();
}

MsgBox* GameFixture::Box() const
{
    return MsgBoxMgr::GetInstance().GetShownBox();
}

std::string GameFixture::AwaitBox(double maxSeconds)
{
    return StepUntil([this] { return Box() != nullptr; }, maxSeconds) ? Box()->GetText() : "";
}

void GameFixture::ConfirmBox()
{
    ASSERT_NE(Box(), nullptr) << "No box is shown";
    Tap(Box()->GetConfirmButton());
}

void GameFixture::CancelBox()
{
    ASSERT_NE(Box(), nullptr) << "No box is shown";
    Tap(Box()->GetCancelButton());
}

void GameFixture::OverrideWeb(const std::string& pattern, const Portal::WebReply& reply)
{
    // Works before Launch too, but starts the portal if there is none, which fixes its settings.
    GetPortal().With<Portal::WebSite>([&](Portal::WebSite& site) { site.Override(pattern, reply); });
}

void GameFixture::RestoreWeb(const std::string& pattern)
{
    GetPortal().With<Portal::WebSite>([&](Portal::WebSite& site) { site.Restore(pattern); });
}

std::vector<Portal::WebRequest> GameFixture::WebRequests(const std::string& pattern)
{
    return GetPortal().With<Portal::WebSite>([&](Portal::WebSite& site) { return site.Received(pattern); });
}

std::string GameFixture::WebAddress(const std::string& path)
{
    // The path must begin with a slash, since it directly follows the port.
    return "http://" + Endpoint(GetPortal().GetPorts().web) + path;
}

} // namespace Testing
