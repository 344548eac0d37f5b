/*
 * Drives the deposit store against the test portal, from the product list through a picked product
 * to the payment page in the shell's web view. The fixture is also the page's menu delegate, so
 * requests to show or hide the page come back to it. Build must run before Open, and a login code
 * reaches the page when a test hands it over, which lets tests send it empty, late or not at all.
 * Other tests replace the portal's list answer to see what stays on the screen, or work on the
 * payment model and the receipt provider directly.
 */
#include "Desktop/Portal/Web/ConfigFiles.h"
#include "Desktop/Portal/Web/ProductPages.h"
#include "Engine/Services/NotificationCenter.h"
#include "Kobaltrix2/UserClient/Models/Deposit/AppStoreModel.h"
#include "KxMobile/Common/Config/ConfigCross.h"
#include "KxMobile/Common/Config/ConfigReader.h"
#include "KxMobile/Common/MsgBox/MsgBoxMgr.h"
#include "KxMobile/Lobby/DepositStore/AppStoreProvider.h"
#include "KxMobile/Lobby/DepositStore/DepositCell.h"
#include "KxMobile/Lobby/DepositStore/DepositView.h"
#include "KxMobile/UI/Frame/CommonUIMenu.h"
#include "KxMobile/UI/Lists/BaseTableView.h"
#include "KxMobile/UI/Overlays/LoadingView.h"
#include "PageFixture.h"
#include "Tests/Support/Foundation/TraceLog.h"

namespace
{

using namespace KxMobile;
using Kx2::PrizeKind;
using Portal::ProductPages;
using Portal::TestPortal;
using Portal::WebReply;

constexpr Kx2::UserClientKey KEY{ConfigCross::GAME_KIND};

// Values go in unescaped, so a caller can pass wrapped text or an amount that is no number. The
// point is fixed at 7 and has no part in the checks.
std::string Product(const std::string& currency, const std::string& amount, const std::string& name)
{
    return "<Product><CurrencyID>" + currency + "</CurrencyID><Amount>" + amount +
           "</Amount><Point>7</Point><ShortName>" + name + "</ShortName></Product>";
}

class DepositStore : public Testing::PageFixture, public CommonUIMenuDelegate
{
protected:
    void ShowCommonUIPage(CommonUIMenuTag /*tag*/) override { page->RunShow(); }
    void HideCommonUIPage(CommonUIMenuTag tag) override
    {
        EXPECT_EQ(tag, CommonUIMenuTag::DEPOSIT);
        page->Hide();
    }

    void Build()
    {
        // The switch is set before the sign-in and awaited after it, so the page is built once the
        // client knows that diamonds are enabled.
        GetPortal().With<Portal::ConfigFiles>([](auto& files) { files.Set("DiamondEnabled", "1"); });
        SignIn();
        ASSERT_TRUE(StepUntil([] { return ConfigReader::Instance().GetConfigData("DiamondEnabled") == "1"; }));
        page = Show(Engine::makeRef<DepositView>());
        page->Init(Hub().GetUserClient(), KEY, this);
    }

    void Open()
    {
        page->Show();
        AwaitList();
    }

    void AwaitList()
    {
        // The first steps give the loading overlay time to appear. Without them the wait for its
        // absence could succeed before the request has begun.
        Step(5);
        ASSERT_TRUE(StepUntil([this] { return !IsLoadingOverlayShown(); }, 5));
        Step(2);
    }

    /// Taps a row and gives the login code that the portal answers with.
    std::string Pick(const std::string& name)
    {
        // Old notices are dropped so that the wait ends on the answer to this tap. The loop takes
        // notices from the hub itself and goes on until one leaves a code that is not empty. The
        // page does not learn the code here; the caller passes it to OnReplyLcEncode.
        Hub().ClearNotify();
        Tap(FindText(name));
        EXPECT_TRUE(StepUntil([] {
            NetNotify notify;
            return Hub().NetNotifyProcess(notify) && !Hub().GetLcEncodeResult().text.empty();
        }));
        Step(2);
        return Hub().GetLcEncodeResult().text;
    }

    void TapBack() { Tap(FindPicture("CommonUI_Back_Normal.png")); }
    int CountRows() { return The<BaseTableView>().GetCellCount(); }
    std::size_t CountListRequests() { return WebRequests(ProductPages::LIST_PATH).size(); }

    DepositView* page = nullptr;
};

TEST_F(DepositStore, ListsBothTabsAndFetchesEachAgainOnlyWhenStale)
{
    Build();
    Open();
    EXPECT_EQ(CountRows(), 6);
    EXPECT_TRUE(FindText("3000 Lumcoins") && FindText("TWD$ 150") && FindText("50000") && FindText("20"));
    EXPECT_EQ(WebRequests(ProductPages::LIST_PATH).at(0).target,
              "/common/receive/Product/GetProducts.aspx?q_nGameServerGroupNo=10&q_nPlatformNo=1&q_nTransOptionNo=21"
              "&q_nVIPLevel=0&q_strAppID=com.zov.starvellium&q_nMemberNo=" +
                  std::to_string(GetPortal().GetAccount(ALICE).id));

    Tap(FindText("鑽石"));
    AwaitList();
    EXPECT_TRUE(FindText("55 Diamonds") && FindPicture("RechargeDiamon1.png") && !FindText("3000 Lumcoins"));
    Tap(FindText("遊戲幣"));
    AwaitList();
    EXPECT_TRUE(FindText("3000 Lumcoins"));
    // One request for each tab: going back to the coins showed the list already fetched.
    EXPECT_EQ(CountListRequests(), 2U);

    OverrideWeb(ProductPages::LIST_PATH, WebReply::Xml("<XML>" + Product("TWD", "150.5", "Sale") + "</XML>"));
    page->Hide();
    // After two minutes the kept list counts as stale, so opening the page asks again and gets the
    // replaced answer.
    StepSeconds(120);
    Open();
    // The amount 150.5 is shown without its fraction for TWD, unlike the USD row in the screenshot
    // test, which keeps 4.99.
    EXPECT_TRUE(FindText("Sale") && FindText("TWD$ 150"));
    EXPECT_EQ(CountRows(), 1);
}

TEST_F(DepositStore, APickedProductIsPaidOnTheWebPageAndItsCodeIsNotLogged)
{
    Build();
    // The tag makes the next opening start on the diamonds tab. It is used up by that opening and
    // reads 0 afterwards, so later openings start on the coins.
    Preferences().SetKeyAndInteger("DEPOSIT_TAG", 1);
    Open();
    EXPECT_EQ(Preferences().GetKeyAndInteger("DEPOSIT_TAG"), 0);
    // Must exist before the pick, or a code traced while it is being fetched would go unseen.
    const Testing::TraceLog traces;
    const std::string code = Pick("55 Diamonds");
    EXPECT_TRUE(IsLoadingOverlayShown());
    page->OnReplyLcEncode(code);
    Step(2);

    ASSERT_TRUE(shell.GetWebView().isShown);
    EXPECT_EQ(shell.GetWebView().area, Engine::Rect(0, 104, 960, 538));
    // Message boxes are held back while the web page covers the screen, and let through again once
    // it closes.
    EXPECT_TRUE(MsgBoxMgr::GetInstance().getDelayShow());
    EXPECT_EQ(shell.Last("setUserLC").Text(0), code);
    EXPECT_TRUE(IsLogged("PayWebUrl: [") && !IsLogged(code) && !traces.Contains(code));
    EXPECT_NE(shell.LoadPage().find("55 Diamonds"), std::string::npos);
    // Three forms are posted: the right code with the wrong points, a wrong code with the right
    // points, and the matching pair. The balance grows by 55, so just the last one is credited,
    // and the refused ones have not used up the code.
    shell.PostForm(ProductPages::DIAMOND_PATH, {{"lc", code}, {"q_nPoint", "9999"}});
    shell.PostForm(ProductPages::DIAMOND_PATH, {{"lc", "forged"}, {"q_nPoint", "55"}});
    shell.PostForm(ProductPages::DIAMOND_PATH, {{"lc", code}, {"q_nPoint", "55"}});
    Settle();
    page->UpdateUserInfo();
    EXPECT_TRUE(FindText(std::to_string(TestPortal::DIAMONDS + 55)));

    int returns = 0;
    const auto watch =
        Engine::NotificationCenter::instance().observe("DEPOSIT_EVENT_RETURN_THEMELIST", [&](auto*) { ++returns; });
    // The first tap closes the web page and leaves the store open; the second hides the store. The
    // event is counted once over both.
    TapBack();
    EXPECT_TRUE(page->isVisible() && !shell.GetWebView().isShown && !MsgBoxMgr::GetInstance().getDelayShow());
    TapBack();
    EXPECT_FALSE(page->isVisible());
    EXPECT_EQ(returns, 1);

    // This overlay is raised by somebody else after the store was hidden, and has to outlast the
    // store's own steps.
    LoadingView::Instance()->AlphaLoading();
    Step(3);
    EXPECT_TRUE(IsLoadingOverlayShown()) << "the hidden page took down another screen's overlay";
}

TEST_F(DepositStore, ThePaymentAddressNamesTheLastProductAndEncodesItsValues)
{
    SignIn();
    const auto model = Engine::makeRef<DepositModelAndroid>(Hub().GetUserClient(), KEY);
    Kx2::ProductInfo product;
    // An empty product is requested first to show that the second request replaces it.
    model->RequestShowPayWeb(product);
    product.kind = PrizeKind::MONEY;
    product.amount = 150;
    product.point = 3000;
    product.currencyId = "T&D";
    model->RequestShowPayWeb(product);

    const std::string address = model->GetPayWebURL("a&b");
    EXPECT_TRUE(address.starts_with(WebAddress("/common/al.aspx?lc=a%26b&re=http%3a%2f%2f127.0.0.1"))) << address;
    // The return address is itself a value inside the login address, so its own values are encoded
    // twice: "T&D" becomes T%26D in the inner address and T%2526D in the outer one. The code is a
    // direct value and is encoded once, from "a&b" to a%26b.
    EXPECT_TRUE(address.ends_with("%2fGames%2fMobile%2fFreePlay%2fandroid%2fBank%2fChoiceChannel.aspx"
                                  "%3fq_strAppID%3dcom.zov.starvellium%26q_nGameServerGroupNo%3d10"
                                  "%26q_nTransOptionNo%3d21%26q_strCurrencyID%3dT%2526D%26q_dAmount%3d150.000000"
                                  "%26q_nPoint%3d3000"))
        << address;
    // Building the address uses up the requested product, so a second call without a new request
    // gives an empty string.
    EXPECT_EQ(model->GetPayWebURL("a"), "");
}

TEST_F(DepositStore, AnEmptyOrLateCodeOpensNothingAndLeavesTheStoreUsable)
{
    Build();
    Open();
    Pick("3000 Lumcoins");
    // An empty code must still lift the overlay, since it would otherwise cover the tabs tapped
    // next.
    page->OnReplyLcEncode("");
    Step(2);
    EXPECT_FALSE(shell.GetWebView().isShown || IsLoadingOverlayShown());
    Tap(FindText("鑽石"));
    AwaitList();

    const std::string code = Pick("55 Diamonds");
    // The page is hidden between the pick and the answer, so the code arrives for a store the
    // player has already left.
    page->Hide();
    page->OnReplyLcEncode(code);
    Step(2);
    EXPECT_FALSE(shell.GetWebView().isShown || IsLoadingOverlayShown());
}

TEST_F(DepositStore, ABadAnswerKeepsWhatCouldBeRead)
{
    Build();
    // The currency comes with a leading space and an escaped CDATA wrapper, and must still be read
    // as TWD.
    const std::string good = Product(" &lt;![CDATA[TWD]]&gt;", "30", "First");
    // Expected rows: a foreign currency gives none, and neither does a document cut off before its
    // end or an empty one. In the last answer the product ahead of the unreadable amount "dear" is
    // kept, and the equal one after it adds no row.
    const std::vector<std::pair<std::string, int>> answers{
        {"<XML>" + Product("USD", "1", "Foreign") + "<Other/></XML>", 0},
        {"<XML>" + good, 0},
        {"", 0},
        {"<XML>" + good + Product("TWD", "dear", "Second") + good + "</XML>", 1}};
    for (const auto& [document, rows] : answers)
    {
        OverrideWeb(ProductPages::LIST_PATH, WebReply::Xml(document));
        Open();
        EXPECT_EQ(CountRows(), rows) << document;
        page->Hide();
    }
    // The page is reopened without a long pause, yet each opening asks again, so a bad answer does
    // not count as a fresh list.
    EXPECT_EQ(CountListRequests(), answers.size());
    EXPECT_TRUE(IsLogged("DepositModelAndroid ProductList ParseError"));
}

TEST_F(DepositStore, AFailedRequestShowsTheOldListAndSilenceEndsAfterAMinute)
{
    Build();
    Open();
    page->Hide();
    StepSeconds(120);
    OverrideWeb(ProductPages::LIST_PATH, WebReply::Error());
    Open();
    // One request belongs to the first opening and three to the second, where the portal answers
    // with errors. The six rows fetched earlier stay in place.
    EXPECT_EQ(CountListRequests(), 4U);
    EXPECT_EQ(CountRows(), 6);

    OverrideWeb(ProductPages::LIST_PATH, WebReply::Silence());
    Tap(FindText("鑽石"));
    StepSeconds(2);
    EXPECT_TRUE(IsLoadingOverlayShown());
    // Two seconds have passed already, so the overlay has to go within 61 seconds in all. The
    // diamonds were not fetched before, which leaves this tab with no rows to fall back on.
    EXPECT_TRUE(StepUntil([this] { return !IsLoadingOverlayShown(); }, 59));
    EXPECT_EQ(CountRows(), 0);
    TapBack();
    EXPECT_FALSE(page->isVisible());
}

TEST_F(DepositStore, DiamondsAreWithheldUnderReviewAndWhenSwitchedOff)
{
    Build();
    // Asks for the diamonds tab on purpose: the test flag has to win over the remembered tab.
    Preferences().SetKeyAndInteger("DEPOSIT_TAG", 1);
    Preferences().SetKeyAndValue(UserPreferences::IS_APPLE_TEST, true);
    Open();
    EXPECT_FALSE(FindText("鑽石") || FindPicture("LobbyCommonTitle_Push.png"));
    page->Hide();

    // Cleared first, so that the second half rests on setEnableDiamond alone.
    Preferences().SetKeyAndValue(UserPreferences::IS_APPLE_TEST, false);
    page->setEnableDiamond(false);
    Open();
    EXPECT_FALSE(FindText("鑽石") || FindPicture("CommonUI_User_Diamond.png"));
}

TEST_F(DepositStore, EachReceiptOfTheBuyerIsPassedOnOnceAndOversizedOnesAreRefused)
{
    Build();
    Open();
    // The provider takes pointers with separate lengths, so the lengths are passed along with the
    // data.
    const auto prepare = [](const std::string& text, const std::string& receipt) {
        AppStoreProvider::PrepareReceipt(text.data(), receipt.data(), static_cast<int>(text.size()),
                                         static_cast<int>(receipt.size()));
    };
    const std::string buyer = Hub().GetUserClient()->GetUserName();
    // The text is the buyer's name, a comma and an id, with further fields ignored. A receipt of
    // 7000 characters is accepted and one of 7001 refused.
    prepare(buyer + ",1,extra", std::string(7000, 'r'));
    prepare(buyer + ",1", "again");
    prepare("bob,2", "another's");
    prepare(buyer + ",3", std::string(7001, 'r'));
    prepare(buyer + "," + std::string(255, '4'), "long text");
    prepare(buyer, "no id");
    AppStoreProvider::PurchaseResponds();
    Step(2);

    const auto store = Hub().GetUserClient()->RequireAppStoreModel();
    std::vector<std::pair<std::string, std::size_t>> sent;
    for (const auto& receipt : store->GetUnsentReceipts())
        sent.emplace_back(receipt.id, receipt.receipt.size());
    // What remains is id 1 with its 7000 characters and the text without an id, whose receipt "no
    // id" has 5. The repeated id, bob's receipt, the oversized one and the overlong text are
    // dropped.
    EXPECT_EQ(sent, (decltype(sent){{"1", 7000}, {"", 5}}));
    EXPECT_TRUE(store->HasPurchaseResponded());

    // With the page out of the tree, the provider's static call has nobody to tell, so the flag
    // keeps the false set here.
    page->removeFromParent();
    store->SetPurchaseResponded(false);
    AppStoreProvider::PurchaseResponds();
    EXPECT_FALSE(store->HasPurchaseResponded());
}

class DepositStoreScreens : public DepositStore, public testing::WithParamInterface<Testing::Setting>
{
};

TEST_P(DepositStoreScreens, ShowEveryKindOfRow)
{
    Use(GetParam());
    Build();
    Open();
    SaveScreenshot(std::string("deposit_coins_") + GetParam().name);
    // Found by its picture, so the tap does not depend on the language of the label.
    Tap(FindPicture("LobbyCommonTitle_Normal.png"));
    AwaitList();

    // Rows in USD are left out of the fetched list, so this one and the help row are put into the
    // table by hand.
    Kx2::ProductInfo product;
    product.currencyId = "USD";
    product.amount = 4.99F;
    product.shortName = "800 Diamonds";
    product.description = "+100 Lumcoins";
    const auto dollars = DepositCell::create();
    dollars->InitProduct(product, 9);
    const auto help = DepositCell::create();
    help->InitIllustrate("http://127.0.0.1/diamonds");
    auto* table = Find<BaseTableView>();
    table->AddCell(dollars);
    table->AddCell(help);
    table->Refresh();
    // Two drags scroll the added rows at the end into view, and the pause lets the table come to
    // rest before the photograph.
    Drag({480, 100}, {480, 490});
    Drag({480, 100}, {480, 490});
    StepSeconds(2);
    EXPECT_TRUE(FindText("USD$ 4.99"));
    SaveScreenshot(std::string("deposit_diamonds_") + GetParam().name);

    // The help row opens its own address at once, without a login code.
    page->OnProductClick(help);
    EXPECT_EQ(shell.GetWebView().address, "http://127.0.0.1/diamonds");
}

INSTANTIATE_TEST_SUITE_P(In, DepositStoreScreens, Testing::SETTINGS);

} // namespace
