/*
 * Opens the payment, registration and board pages in a simulated shell and checks where their web
 * views lie and which addresses they load, then posts forms to the local portal and reads the
 * accounts back. CodeOf fetches from the portal the codes that stand for a signed-in player, and
 * these are made for one purpose each. The payment tests also cover the scene itself, because
 * opening a payment page may move the layer it lies in.
 */
#include "Desktop/Portal/Web/MemberPages.h"
#include "Desktop/Portal/Web/PaymentPages.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/View.h"
#include "KxMobile/Common/Facades/AppCross.h"
#include "KxMobile/Common/Pages/BoardWeb.h"
#include "KxMobile/Common/Pages/PayWeb.h"
#include "KxMobile/Common/Pages/RegisterWeb.h"
#include "Tests/Support/Game/GameFixture.h"

#include <gmock/gmock.h>

namespace
{

using Portal::Accounts;
using Portal::TestPortal;
using testing::HasSubstr;

class WebPages : public Testing::GameFixture, public PayWebDelegate
{
protected:
    // The page only reports the tap; taking it out of the scene is left to its delegate.
    void OnPayWebClickBack() override { page->removeFromParent(); }

    // The account must exist, as the result of the search is dereferenced unchecked.
    std::string CodeOf(const char* name, Accounts::Purpose purpose)
    {
        return GetPortal().Call([&](Portal::Context& context) {
            return context.GetAccounts().CodeOf(*context.GetAccounts().FindByName(name), purpose);
        });
    }

    // Owned by the layer it was added to, so the pointer must not be used after the page has been
    // removed.
    PayWeb* page = nullptr;
};

TEST_F(WebPages, ThePaymentPageLiesBelowItsHeaderAndGivesTheSceneBack)
{
    // The screen has to be chosen before the launch, which builds the view for it.
    screen = SCREEN_4_3;
    LaunchWithoutStages();
    const std::string code = CodeOf(TestPortal::ALICE, Accounts::Purpose::WEB);
    Engine::Node* layer = Show(Engine::Layer::create());
    page = layer->add(PayWeb::CreatePayWeb({this, PayWebEntry::BANK_PAGE, 50000, "Alice", code}));
    page->SetMoney("51,000");
    SaveScreenshot("payment-header");

    // The whole inner address is percent-encoded, with %3f for its question mark, %3d for equals
    // and %26 for the ampersand, so its query stays part of a single value of the outer address.
    EXPECT_THAT(shell.GetWebView().address,
                testing::EndsWith("%2FGames%2fMobile%2ffreeplay%2fandroid%2fBank%2findex.aspx%3fq_strAppID%3dcom.zov."
                                  "starvellium%26sb%3d0%26q_strGoogleVersion%3dv3%26q_strAppVersion%3d1.0.0"));
    EXPECT_THAT(shell.LoadPage(), HasSubstr("You have 50000 Lumcoins"));
    EXPECT_EQ(shell.Last("setUserLC").Text(0), code);
    // The web view's top is the bar's height in its picture's pixels, stretched as the screen's height is to the
    // design's. At 4:3 that leaves a strip below the bar as drawn.
    const Engine::Rect bar = ThePicture("PaymentPic_ubar.png").getWorldBoundingBox();
    const float barPixels = bar.size.height * Engine::Director::getInstance().getContentScaleFactor();
    EXPECT_NEAR(shell.GetWebView().area.getMinY(), barPixels * screen.height / DESIGN_SIZE.height, 1);
    // The web view measures from the top in pixels. Its upper edge lies strictly below the bar's
    // lower edge, which is the strip described above.
    EXPECT_GT(shell.GetWebView().area.getMinY(), Engine::View::getInstance().convertWorldToPixel(bar.origin).y);
    EXPECT_NEAR(bar.getMaxY(), Engine::View::getInstance().getVisibleRect().getMaxY(), 0.01);
    EXPECT_EQ(shell.GetWebView().area.getMaxY(), screen.height);
    EXPECT_NE(FindText("51,000"), nullptr);

    Tap(FindPicture("PaymentPic_back1.png"));
    EXPECT_FALSE(shell.GetWebView().isShown);
    // The layer must be back at zero after each way of closing: the back button here, and hiding
    // followed by removal below.
    EXPECT_EQ(layer->getPositionY(), 0);

    page = layer->add(PayWeb::CreatePayWeb({this, 1, 0, "Alice", code}));
    EXPECT_THAT(shell.LoadPage(), HasSubstr("Out of coins?"));
    page->HidePayWeb();
    page->removeFromParent();
    EXPECT_EQ(layer->getPositionY(), 0);
}

TEST_F(WebPages, OnlyAnOfferPaidWithAGoodCodeIsCredited)
{
    LaunchWithoutStages();
    const std::string code = CodeOf(TestPortal::ALICE, Accounts::Purpose::WEB);
    const char* path = Portal::PaymentPages::PAY_PATH;
    // An empty code, a code made for nicknames and an amount that is not on offer must all credit
    // nothing. Only the last post counts, so the money grows by 5000 alone.
    shell.PostForm(path, {{"lc", ""}, {"coins", "1000"}});
    shell.PostForm(path, {{"lc", CodeOf(TestPortal::ALICE, Accounts::Purpose::NICKNAME)}, {"coins", "1000"}});
    shell.PostForm(path, {{"lc", code}, {"coins", "999999"}});
    EXPECT_THAT(shell.PostForm(path, {{"lc", code}, {"coins", "5000"}}), HasSubstr("Thank you"));
    EXPECT_EQ(GetPortal().GetAccount(TestPortal::ALICE).money, TestPortal::MONEY + 5000);
}

TEST_F(WebPages, RegistrationOpensOnceAndMakesAnAccount)
{
    LaunchWithoutStages();
    // Without a network, the registration page does not open at all.
    shell.hasNetwork = false;
    KxMobile::AppCross::Instance().InitRegister();
    EXPECT_FALSE(RegisterWeb::IsRegisterWebShow());
    shell.hasNetwork = true;
    KxMobile::AppCross::Instance().InitRegister();
    KxMobile::AppCross::Instance().InitRegister();

    // Two requests in a row load the page once.
    EXPECT_EQ(shell.Count("LoadWebWithJava"), 1U);
    EXPECT_EQ(
        shell.GetWebView().address,
        WebAddress("/common/ad.aspx?c=MEMBER_REGISTER&s=MEMBER_REGISTER_KX_20000101_1057X1_001&t=HIT&re=games/mobile/"
                   "member/MobileRegister.aspx?mode=2&forreg=MEMBER_REGISTER_KX_20000101_1057X1_001_R"));
    EXPECT_EQ(shell.GetWebView().area, Engine::Rect({}, screen));
    EXPECT_THAT(shell.LoadPage(), HasSubstr("Create an account"));

    const auto submit = [this](const char* name) {
        // The space and the ampersand in the password would split or change the form if it were
        // not encoded; the account must hold them unchanged.
        return shell.PostForm(Portal::MemberPages::REGISTER_PATH, {{"account", name}, {"password", "a b&c"}});
    };
    EXPECT_THAT(submit(TestPortal::ALICE), HasSubstr("taken"));
    // The rejected name comes back inside the page, so its quotes and brackets must be escaped
    // there.
    EXPECT_THAT(submit("\"><b>"), HasSubstr("&quot;&gt;&lt;b&gt;"));
    EXPECT_THAT(submit("carol"), HasSubstr("starvellium://register-success?account=carol"));
    EXPECT_EQ(GetPortal().GetAccount("carol").password, "a b&c");

    RegisterWeb::RemoveRegisterWeb();
    EXPECT_FALSE(RegisterWeb::IsRegisterWebShow());
    EXPECT_FALSE(shell.GetWebView().isShown);
}

TEST_F(WebPages, TheNicknameServiceSuggestsAnotherForOneThatIsTaken)
{
    LaunchWithoutStages();
    const auto choose = [this](const std::string& code, const char* nickname) {
        return shell.PostForm(Portal::MemberPages::NICKNAME_PATH,
                              {{"lc", code}, {"nickname", nickname}, {"zodiac", "3"}});
    };
    const std::string code = CodeOf(TestPortal::NEWCOMER, Accounts::Purpose::NICKNAME);
    EXPECT_NE(choose("forged", "Nemo"), "OK");
    EXPECT_THAT(choose(code, "Alice"), testing::StartsWith("TAKEN Alice"));
    EXPECT_EQ(choose(code, "小明"), "OK");
    EXPECT_EQ(GetPortal().GetAccount(TestPortal::NEWCOMER).nickname, "小明");
}

TEST_F(WebPages, TheBoardShowsItsPagesOnlyWhileTheyAreLoaded)
{
    LaunchWithoutStages();
    BoardWeb board;
    board.SetUpperUrl({10, 20, 100, 50});
    EXPECT_FALSE(shell.GetWebView().isShown);

    board.LoadWeb();
    EXPECT_THAT(shell.Calls("LoadWebWithJava").at(0).Text(0), HasSubstr("/AD/"));
    EXPECT_THAT(shell.Calls("LoadWebWithJava").at(1).Text(0), HasSubstr("/news/"));
    board.SetContentUrl({10, 20, 100, 50});
    // The rectangle is given from the bottom and the web view counts from the top: a height of 640
    // less the offset of 20 and the height of 50 gives 570.
    EXPECT_EQ(shell.GetWebView().area, Engine::Rect(10, 570, 100, 50));
    board.HiddenWeb();
    EXPECT_FALSE(shell.GetWebView().isShown);
}

} // namespace
