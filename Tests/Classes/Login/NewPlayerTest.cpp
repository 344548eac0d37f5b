/*
 * Takes new players from registration or a first login through the nickname dialog into the lobby.
 * The web page is posted through the shell, and the resulting account is checked in the portal.
 * The other tests start from an account without a nickname and cover a taken name, its suggestion
 * and backing out.
 */
#include "Desktop/Portal/Web/MemberPages.h"
#include "KxMobile/Common/Facades/AppCross.h"
#include "KxMobile/Common/Pages/RegisterWeb.h"
#include "LoginFixture.h"

using namespace KxMobile;

namespace
{

using NewPlayer = Testing::LoginFixture;

TEST_F(NewPlayer, RegistersPicksANicknameAndEnters)
{
    ReachLoginScreen();
    TapButton("RegisterNormal.png");
    Step(2);
    EXPECT_NE(shell.LoadPage().find("<form"), std::string::npos);
    const std::string page =
        shell.PostForm(Portal::MemberPages::REGISTER_PATH, {{"account", "carol"}, {"password", "pass1234"}});
    ASSERT_NE(page.find("register-success?account=carol"), std::string::npos);
    // What the shell's following of that link comes to.
    AppCross::Instance().SetDisplayAccount("carol");
    RegisterWeb::RemoveRegisterWeb();

    StepSeconds(0.5);
    // Only the password is typed: the account name has to have been filled in from
    // SetDisplayAccount().
    Type(Panel().GetPasswordTextField(), "pass1234");
    Tap(Panel().GetLoginButton());
    ASSERT_NO_FATAL_FAILURE(AwaitNicknameDialog());
    Tap(FindPicture("Scorpio.png"));
    SubmitNickname("小卡");

    ASSERT_TRUE(ReachesLobby());
    EXPECT_EQ(GetPortal().GetAccount("carol").nickname, "小卡");
    // Counted from 0 at Aries, Scorpio is 7. A player who picks no sign is stored with 0, as the
    // next test shows.
    EXPECT_EQ(GetPortal().GetAccount("carol").zodiac, 7);
}

TEST_F(NewPlayer, MayTakeTheSuggestionForANicknameThatIsTaken)
{
    SubmitLogin(Portal::TestPortal::NEWCOMER);
    ASSERT_NO_FATAL_FAILURE(AwaitNicknameDialog());
    SubmitNickname("");
    EXPECT_EQ(shell.Last("showAlert").Text(1), SystemText("STRING_ENTER_NICKNAME"));
    // An empty name is stopped on the device, with an alert and without a request.
    EXPECT_EQ(shell.Count("SendNicknameForRegisterByJava"), 0U);

    SubmitNickname("Alice");
    ASSERT_TRUE(StepUntil([this] { return FindPicture("WhiteDot.png") != nullptr; }));
    const auto* box = Find<Engine::EditBox>();
    Tap(FindPicture("WhiteDot.png"));
    const std::string suggestion = box->getText();
    EXPECT_NE(FindPicture("RedDot.png"), nullptr);
    // The first dot has turned red, so the white one found now is the other choice, which empties
    // the box for a name of one's own.
    Tap(FindPicture("WhiteDot.png"));
    EXPECT_EQ(box->getText(), "");

    Tap(FindText(suggestion));
    Type(box, "Typed");
    // Typing drops the choice of the suggestion; tapping its text takes it up again.
    EXPECT_EQ(FindPicture("RedDot.png"), nullptr);
    Tap(FindText(suggestion));
    Tap(FindPicture("OkNormal_1.png"));
    ASSERT_TRUE(ReachesLobby());
    EXPECT_EQ(GetPortal().GetAccount(Portal::TestPortal::NEWCOMER).nickname, suggestion);
    EXPECT_EQ(GetPortal().GetAccount(Portal::TestPortal::NEWCOMER).zodiac, 0);
}

TEST_F(NewPlayer, CancellingTheNicknameBringsThePanelBack)
{
    SubmitLogin(Portal::TestPortal::NEWCOMER);
    ASSERT_NO_FATAL_FAILURE(AwaitNicknameDialog());
    Tap(FindPicture("RegisterCancelNormal.png"));
    EXPECT_EQ(Find<NicknameRegisterView>(), nullptr);

    Tap(Panel().GetLoginButton());
    ASSERT_NO_FATAL_FAILURE(AwaitNicknameDialog());
    // Showing the panel's input has to close the dialog just as its cancel button does.
    theApp().GetStage()->SetInputShow(true);
    EXPECT_EQ(Find<NicknameRegisterView>(), nullptr);
    SignIn();
}

} // namespace
