#pragma once

#include "Classes/GameApp.h"
#include "Desktop/Portal/Web/WebSite.h"
#include "KxMobile/Common/MsgBox/MsgBox.h"
#include "KxMobile/Platform/Settings/DeploymentSettings.h"
#include "Tests/Support/Engine/EngineFixture.h"
#include "Tests/Support/Game/FakeShell.h"
#include "Tests/Support/Portal/TestPortal.h"

#include <map>

class GameShellDelegate;

namespace Testing
{

/// Runs the whole game in the test's process, against a local portal on free ports, with the generated art, a temporary
/// data folder and a fake shell. Stepping, touching, finding and screenshots are EngineFixture's.
///
///     shell.language = KxMobile::LANGUAGE_TRADITIONAL_CHINESE;
///     GetPortal().SetMoney(Portal::TestPortal::ALICE, 0);
///     Launch();
///     ASSERT_TRUE(StepUntilStage(KxMobile::STAGE_LOGIN));
///
/// The clock stands still while the portal, the portal client's threads or the HTTP worker have work, so an answer
/// comes within a fraction of a second of game time however slow the machine is, and only an answer that is withheld
/// times out. When Step, StepSeconds, Tap or Drag returns, the portal has handled what the game sent; the game takes
/// one answer a frame, so wait for their effect with StepUntil.
///
/// The test fails if a picture, frame, sound or string was missing. The game's services last as long as the process, so
/// a process runs one such test: use CTest, or --gtest_filter.
class GameFixture : public EngineFixture
{
public:
    static constexpr Engine::Size SCREEN_4_3{1024, 768};
    static constexpr Engine::Size SCREEN_16_9{1280, 720};

    GameFixture();
    ~GameFixture() override;

    /// Started on first use, from `portalSettings`.
    Portal::TestPortal& GetPortal();
    /// Starts the game as the shell does, and runs the frame that shows the splash.
    void Launch();
    /// Launches unless that has been done, and steps until the login screen takes input.
    void ReachLoginScreen();
    /// Reaches the login screen, types the account and the password, and presses the button.
    void SubmitLogin(const std::string& account, const std::string& password = Portal::TestPortal::PASSWORD);
    /// The same, and steps on until the lobby stage runs; it has yet to connect.
    void SignIn(const std::string& account = Portal::TestPortal::ALICE);
    /// Launches, then puts an empty scene in place of the stages, for testing a panel or a service by itself. Boxes,
    /// events and the configuration work as ever; the connection hub's queues are left to the test.
    void LaunchWithoutStages();
    /// Connects the hub to the portal as the account, leaving out the login screen. For use without stages.
    void ConnectAs(const std::string& account);
    /// For testing a restart. Runs `play` as an earlier start of the game on the same data folder: in a process of its
    /// own, with a portal of its own, and with whatever the test has set so far. `play` launches; its failures fail the
    /// test. Call it before Launch.
    void EarlierRun(const std::function<void()>& play);
    [[nodiscard]] const std::filesystem::path& DataFolder() const { return m_dataFolder; }

    /// Holds the clock, and runs no frame, until the other threads have nothing left to do.
    void Settle();
    /// Until that stage is the running scene.
    [[nodiscard]] bool StepUntilStage(KxMobile::GAME_STAGE kind, double maxSeconds = 30);
    [[nodiscard]] bool IsLoadingOverlayShown() const;

    // What the player and the device do. Each runs the frames in which the game takes notice.

    /// Taps the edit box, replaces its text, and leaves the field.
    void Type(const Engine::Node* editBox, const std::string& text, bool pressReturn = false);
    void PressBackKey();
    void ReportNetwork(bool isUp);
    void EnterBackground();
    void EnterForeground();

    // The way to a table. Each fails the test, fatally, if it does not arrive.
    /// Launches if need be, and starts the lobby as the account, leaving out the login screen.
    void GoToLobby(const std::string& account = Portal::TestPortal::ALICE);
    /// The same, and waits until the rooms are listed.
    void EnterLobby(const std::string& account = Portal::TestPortal::ALICE);
    /// Until the lobby lists its rooms and takes touches. The panel that greets a sign-in is closed.
    void AwaitLobby();
    /// Slides to the list of rooms, unless it is shown, and taps the room with that small blind. It waits for nothing.
    void TapRoom(std::uint32_t smallBlind);
    /// The same, and waits for the exchange window.
    void ChooseRoom(std::uint32_t smallBlind);
    /// Sets the exchange window to that much money and confirms. It waits for nothing.
    void BuyChips(std::uint32_t money);
    /// From the lobby until the table is the running scene.
    void TakeSeat(std::uint32_t smallBlind, std::uint32_t bringIn);

    // Message boxes.

    /// Null when none is shown.
    [[nodiscard]] KxMobile::MsgBox* Box() const;
    /// Steps until a box is shown and gives its text; empty when none comes.
    [[nodiscard]] std::string AwaitBox(double maxSeconds = 30);
    /// Tap the shown box's button; they fail the test when there is none.
    void ConfirmBox();
    void CancelBox();

    // The portal's web side; see Portal::WebSite for patterns.

    void OverrideWeb(const std::string& pattern, const Portal::WebReply& reply);
    void RestoreWeb(const std::string& pattern);
    [[nodiscard]] std::vector<Portal::WebRequest> WebRequests(const std::string& pattern = "*");
    /// The full address of a path such as "/icon.png".
    [[nodiscard]] std::string WebAddress(const std::string& path);

    /// Lets the test pass although something with this in its name is missing.
    void AllowMissing(const std::string& name) { m_allowedMissing.push_back(name); }
    /// Gives the English string table this text for the key, as a table that ships with the game might. Before Launch.
    void OverrideText(const std::string& key, const std::string& text) { m_textOverrides[key] = text; }
    /// Gives the game an empty art folder: no picture, sound, bitmap font or string table of its own. What is missing
    /// then fails no test. Before Launch.
    void LeaveOutTheArt() { m_withoutArt = true; }

private:
    std::filesystem::path m_dataFolder;

public:
    // Change these before they are used: the portal's settings, with the seed, before GetPortal; the rest before
    // Launch.

    FakeShell shell;
    Portal::Settings portalSettings = Portal::TestPortal::DefaultSettings();
    /// Launch fills in the folders, and the portal's ports and web host. Pages that carry credentials go over plain
    /// HTTP, as the local portal serves them.
    KxMobile::DeploymentSettings deployment;
    Engine::Size screen = DESIGN_SIZE;

protected:
    void AfterFrame() override;
    void AfterSteps() override;

private:
    /// Hands the hub what a login would.
    void SetLogin(const std::string& account);
    /// The news or the more-games menu, whichever has opened by itself.
    void CloseGreeting();
    /// The generated art, with the overridden texts in its English table.
    [[nodiscard]] std::filesystem::path ArtWithOverriddenTexts() const;
    void AwaitHttp();
    void Quit();

    std::unique_ptr<Portal::TestPortal> m_portal;
    std::unique_ptr<GameShellDelegate> m_delegate;
    std::vector<std::string> m_allowedMissing;
    std::map<std::string, std::string> m_textOverrides;
    bool m_withoutArt = false;
    std::uint64_t m_portalFrames = 0;
    int m_framesSinceSettling = 0;
    int m_framesSinceTraffic = 0;
};

} // namespace Testing
