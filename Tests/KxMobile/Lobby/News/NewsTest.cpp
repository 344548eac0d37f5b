/*
 * Plays the news panel in the running game and watches texts, pictures, boxes, counted events and
 * web requests. A test that needs its own news file puts it in place first and then signs in,
 * because coming from the login is what makes the panel open by itself. The button tests share a
 * helper that does this and presses the button, so they check just what follows the press.
 */
#include "GreetingFixture.h"
#include "KxMobile/Common/MsgBox/MsgBoxMgr.h"
#include "KxMobile/Common/Web/WebSprite.h"

using namespace KxMobile;
using Portal::NewsPages;
using Portal::WebReply;
using Testing::NewsPage;

namespace
{
class NewsPanel : public Testing::GreetingFixture
{
protected:
    // Serves one page with one button, signs in and presses it. The panel must be gone right after
    // the press, whatever the type; what the button leads to is left to the caller.
    void PressButtonOfType(int type, const std::string& data = "")
    {
        ServeNews(NewsPage("Tab", "<btn><type>" + std::to_string(type) + "</type><name>Press</name><data>" + data +
                                      "</data></btn>"));
        SignInAndWait();
        Tap(FindText("Press"));
        EXPECT_FALSE(IsNewsShown());
    }
};

TEST_F(NewsPanel, OpensOnTheFirstSignInOfADayAndHoldsBoxesBack)
{
    Launch();
    // A number stored for another day makes this sign-in the first of today. Opening the panel
    // then replaces it with the number compared below.
    StoreDayNumber(2014050107);
    SignInAndWait();

    ASSERT_TRUE(IsNewsShown());
    EXPECT_TRUE(FindText("Welcome to Starvellium"));
    EXPECT_EQ(StoredDayNumber(), FirstOfToday());
    EXPECT_GT(CountEvents("AutoShow", "NEWS"), 0);

    // A box requested while the panel is open has to wait: nothing appears until the panel is
    // closed, and then it comes without a new request.
    MsgBoxMgr::GetInstance().RequestMsgBox(MsgBoxKind::CONFIRM, "Later");
    StepSeconds(0.3);
    EXPECT_FALSE(Box());
    Tap(FindPicture("News_Close_Normal.png"));
    EXPECT_EQ(AwaitBox(), "Later");
    ConfirmBox();
    StepSeconds(0.3);
    EXPECT_FALSE(IsNewsShown() || IsMenuShown());
}

TEST_F(NewsPanel, NothingOpensOrIsCountedUnlessThePlayerComesFromTheLogin)
{
    EnterLobby();
    StepSeconds(0.5);
    EXPECT_FALSE(IsNewsShown() || IsMenuShown());
    // The day number stays at 0, so entering the lobby this way does not use up the day's
    // automatic opening.
    EXPECT_EQ(StoredDayNumber(), 0);

    OpenByIcon("NEWS");
    EXPECT_TRUE(IsNewsShown());
    PressBackKey();
    EXPECT_FALSE(IsNewsShown());
}

TEST_F(NewsPanel, AFileBrokenInItsFirstPageGivesTheNoNewsBox)
{
    AllowMissing("the news file");
    // The text breaks off inside a tag of the first page, so there is no earlier page to fall back
    // on.
    OverrideWeb(NewsPages::FILE_PATH, WebReply::Xml("<news><page><endDate>2999-1-1-0-0</endDate><labelNa"));
    SignInAndWait();
    // At sign-in the lack of news is passed over in silence; the box comes just when the player
    // asks for the panel.
    EXPECT_FALSE(IsNewsShown() || Box());

    OpenByIcon("NEWS");
    EXPECT_EQ(AwaitBox(), "目前尚無最新訊息");
    ConfirmBox();
    OpenByIcon("Lobby");
    EXPECT_TRUE(IsMenuShown());
}

TEST_F(NewsPanel, TabsExchangeTheLinesThePictureAndTheButtons)
{
    // Six lines go in and five are shown, and a button with color 9 is left out. Each description
    // ends with a line break because an unended last line would be dropped.
    ServeNews(NewsPage("Long", "<fileName>a.png</fileName><description>1\n2\n3\n4\n5\n6\n</description>"
                               "<btn><name>Seen</name></btn><btn><color>9</color><name>Unseen</name></btn>") +
              NewsPage("Short", "<fileName>b.png</fileName><description>only\n</description>") +
              NewsPage("Poster", "<type>2</type><fileName>c.png</fileName>"));
    SignInAndWait();
    EXPECT_TRUE(FindText("5") && FindText("Seen"));
    EXPECT_FALSE(FindText("6") || FindText("Unseen"));

    Tap(FindText("Short"));
    // A second tap on the tab that is already open must not be counted, so the number of clicks
    // stays at 1.
    Tap(FindText("Short"));
    EXPECT_EQ(CountEvents("Click", "NewsTab"), 1);
    EXPECT_TRUE(FindText("only"));
    EXPECT_FALSE(FindText("5") || FindText("Seen"));

    Tap(FindText("Poster"));
    EXPECT_FALSE(FindText("only"));
    // The picture arrives from the web some frames later, so its final width is awaited. It is
    // rounded because scaling gives a fractional size.
    EXPECT_TRUE(StepUntil([this] { return std::lround(The<WebSprite>().getBoundingBox().size.width) == 915; }));
    EXPECT_EQ(WebRequests(std::string(NewsPages::FOLDER) + "c.png").size(), 1U);
}

TEST_F(NewsPanel, NamesInTheFileAreNeitherFormatsNorPaths)
{
    ServeNews(NewsPage("%n%s", "<labelIcon>/../%n</labelIcon><fileName>../../%n%s.png</fileName>"));
    SignInAndWait();

    EXPECT_TRUE(FindText("%n%s"));
    // Slashes and percent signs are escaped, so the whole name stays one part of the path: "../"
    // becomes "..%2F" and "%n" becomes "%25n".
    EXPECT_TRUE(WebRequests(std::string(NewsPages::FOLDER) + "*").back().target.ends_with("/..%2F..%2F%25n%25s.png"));
    EXPECT_GT(The<WebSprite>().getContentSize().width, 0);
    // The same name must not lead out of the cache on disk either, so each png below the data
    // folder has to lie directly in the cache folder.
    for (const auto& file : std::filesystem::recursive_directory_iterator(DataFolder()))
        EXPECT_TRUE(file.path().extension() != ".png" || file.path().parent_path() == shell.CacheFolder()) << file;
}

TEST_F(NewsPanel, AWebButtonOpensItsPage)
{
    PressButtonOfType(4, WebAddress(NewsPages::ARTICLE_PATH));
    EXPECT_TRUE(shell.GetWebView().isShown);
    EXPECT_NE(shell.LoadPage().find("The tables are open"), std::string::npos);
    EXPECT_EQ(CountEvents("Click", "NewsButton_Web"), 1);
}

TEST_F(NewsPanel, ADepositButtonOpensTheStore)
{
    PressButtonOfType(1);
    // The panel closes at once, but the store's address takes further steps to arrive.
    EXPECT_TRUE(StepUntil([this] { return shell.GetWebView().address.find("lc=") != std::string::npos; }));
}

TEST_F(NewsPanel, APrizeButtonOpensTheActivities)
{
    PressButtonOfType(3);
    EXPECT_TRUE(StepUntil([this] { return CountEvents("Show", "ACTIVITY") == 1; }, 1));
}

TEST_F(NewsPanel, AContestButtonOnlyClosesThePanel)
{
    PressButtonOfType(5);
    EXPECT_EQ(CountEvents("Click", "NewsButton_ContestDetail"), 1);
}

TEST_F(NewsPanel, AnAppButtonLogsOutAndHandsOver)
{
    PressButtonOfType(6, "com.zov.other");
    // The app page is opened by way of the login stage, so the test must get there before it looks
    // at the shell's call.
    ASSERT_TRUE(StepUntilStage(STAGE_LOGIN));
    EXPECT_EQ(shell.Last("openGooglePlay").Text(0), "com.zov.other");
}
} // namespace
