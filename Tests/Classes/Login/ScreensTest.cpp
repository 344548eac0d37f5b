/*
 * Walks through the login screens on several devices and saves a picture of each, then checks how
 * the help view picks its text. LoginScreens runs one long path per device, in which each step
 * leaves the screen that the next one needs. Help uses the engine without the login and writes its
 * own files, telling them apart by the height of their text.
 */
#include "Classes/GameApp.h"
#include "KxMobile/Lobby/Help/HelpView.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Scrolling/ScrollPanel.h"
#include "LoginFixture.h"
#include "Tests/Support/Game/Device.h"

using namespace KxMobile;
using Testing::GameFixture;

namespace
{

using Testing::Device;

class LoginScreens : public Testing::LoginFixture, public testing::WithParamInterface<Device>
{
protected:
    // The device's name is part of the file name, as in login-splash-en_3_2, so the runs do not
    // overwrite each other's pictures.
    void Look(const std::string& what) { SaveScreenshot("login-" + what + "-" + GetParam().name); }
};

// The fixture fails the test for any picture or text that is missing.
TEST_P(LoginScreens, EachOpensWithItsArt)
{
    // Language and screen are set before Launch(), so that the first picture already follows them.
    shell.language = GetParam().language;
    screen = GetParam().screen;
    Launch();
    Look("splash");
    // Stops as soon as the login stage is requested, to catch the loading screen before the panel
    // replaces it.
    ASSERT_TRUE(StepUntil([] { return theApp().GetRequestedStageKind() == STAGE_LOGIN; }));
    Look("loading");
    ASSERT_NO_FATAL_FAILURE(ReachLoginScreen());
    Look("panel");

    TapButton("DescNormal.png");
    Look("help");
    // The text lies over the buttons and takes their touches.
    TapButton("RegisterNormal.png");
    EXPECT_FALSE(shell.GetWebView().isShown);
    // At the top the offset is minus the height that does not fit, and it grows as the text is
    // dragged upwards.
    const float top = The<ScrollPanel>().GetOffset().y;
    for (int page = 0; page < 3; ++page)
        Drag(DisplayFix::Percent({0.5, 0.1}), DisplayFix::Percent({0.5, 0.8}), 60);
    EXPECT_GT(The<ScrollPanel>().GetOffset().y, top);
    Look("ranks");
    Tap(FindPicture("RegisterCancelNormal.png"));
    ASSERT_EQ(Find<HelpView>(), nullptr);

    SubmitLogin(Portal::TestPortal::NEWCOMER);
    ASSERT_NO_FATAL_FAILURE(AwaitNicknameDialog());
    // A taken name, so that the suggestion and its dots appear in the picture.
    SubmitNickname("Alice");
    StepSeconds(0.3);
    Tap(FindPicture("WhiteDot.png"));
    Tap(FindPicture("Sagittarius.png"));
    Look("nickname");
    Tap(FindPicture("RegisterCancelNormal.png"));

    // Two refusals are enough here, after the newcomer's abandoned login; from a fresh start it
    // takes three.
    BeRefused(2);
    SubmitWithCode(PicturedCode() / 10);
    EXPECT_EQ(AwaitBox(), SystemText("STRING_VERIFY_CODE_INCORRECT"));
    StepSeconds(0.5);
    Look("box");
    ConfirmBox();
    Look("code");
}

// The names become parts of the test names, where GoogleTest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, LoginScreens,
                         testing::Values(Device{"en_3_2", LANGUAGE_ENGLISH, GameFixture::DESIGN_SIZE},
                                         Device{"en_16_9", LANGUAGE_ENGLISH, GameFixture::SCREEN_16_9},
                                         Device{"cht_16_9", LANGUAGE_TRADITIONAL_CHINESE, GameFixture::SCREEN_16_9},
                                         Device{"chs_3_2", LANGUAGE_SIMPLIFIED_CHINESE, GameFixture::DESIGN_SIZE}),
                         [](const auto& info) { return info.param.name; });

/// The engine alone, with help files of the test's own.
class Help : public GameFixture
{
protected:
    /// By how much the text is taller than its panel; 0 without a text.
    float TextHeightIn(LANGUAGE_TYPE language)
    {
        shell.language = language;
        // Removes the view of the previous call, so that Find() meets the new panel.
        Scene().removeAllChildren();
        Show(HelpView::CreateHelpView())->ShowHelpView();
        const auto* panel = Find<ScrollPanel>();
        return panel ? -panel->GetOffset().y : 0;
    }
};

TEST_F(Help, FollowsTheLanguageFallsBackAndOpensWithoutAnyFile)
{
    // The fixture fails a test for missing files, and here they are missing on purpose.
    for (const char* name : {"help", "Register", "Titlebar", ".plist"})
        AllowMissing(name);
    EXPECT_EQ(TextHeightIn(LANGUAGE_ENGLISH), 0);
    The<HelpView>().HideHelpView();

    // The text is drawn off the scene, so the files are told apart by their lengths.
    WriteFile("help.txt", std::string(20, '\n'));
    // Measured while help.txt is the only file, so English has to fall back on its 20 lines.
    const float fallBack = TextHeightIn(LANGUAGE_ENGLISH);
    EXPECT_GT(fallBack, 0);

    WriteFile("help_en.txt", std::string(30, '\n'));
    WriteFile("help_chs.txt", std::string(40, '\n'));
    // English now has 30 lines of its own and Simplified Chinese 40, so the heights rise in that
    // order. Traditional Chinese has no file and keeps exactly the height of help.txt.
    EXPECT_GT(TextHeightIn(LANGUAGE_ENGLISH), fallBack);
    EXPECT_GT(TextHeightIn(LANGUAGE_SIMPLIFIED_CHINESE), TextHeightIn(LANGUAGE_ENGLISH));
    EXPECT_EQ(TextHeightIn(LANGUAGE_TRADITIONAL_CHINESE), fallBack);
    EXPECT_EQ(TextHeightIn(static_cast<LANGUAGE_TYPE>(-1)), fallBack) << "A shell that reports no language";
}

} // namespace
