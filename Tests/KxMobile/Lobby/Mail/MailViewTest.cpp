/*
 * Plays through the mail panel as a user would, with taps, drags and typing in a running game, and
 * checks the texts and pictures on the screen against the mails the portal really holds. Mails are
 * given to the account before the panel opens, because opening loads the list behind a waiting box
 * that the helpers wait out. Most steps are timed in game seconds, so a helper that taps also
 * steps far enough for the panel to react. The last tests open the panel over an empty scene and
 * take screenshots in several languages and screen shapes.
 */
#include "KxMobile/Lobby/Mail/MailView.h"

#include "Desktop/Portal/Features/MailService.h"
#include "Engine/Widgets/EditBox.h"
#include "Kobaltrix2/Common/Wire/BaseProtocol.h"
#include "KxMobile/Common/Hub/UserApplication.h"
#include "KxMobile/UI/DisplayFix.h"
#include "Tests/Support/Game/Device.h"
#include "Tests/Support/Game/GameFixture.h"

#include <gmock/gmock.h>

namespace KxMobile
{
namespace
{

using Engine::EditBox;
using Portal::MailService;
using Portal::TestPortal;
using Testing::Device;
using testing::ElementsAre;

class MailPanel : public Testing::GameFixture
{
protected:
    int Give(const MailService::Letter& letter)
    {
        const auto alice = GetPortal().GetAccount(TestPortal::ALICE).id;
        return GetPortal().With<MailService>([&](MailService& mail) { return mail.Deliver(alice, letter); });
    }

    /// "No. 1" and so on, after the welcome mail.
    void GiveNumbered(int count)
    {
        for (int number = 1; number <= count; ++number)
            Give({"Bob", "No. " + std::to_string(number), "Text"});
    }

    // Counts in the portal's own store, so a test can tell a mail that is really gone from one
    // that merely left the screen.
    std::size_t MailsOf(const char* account)
    {
        const auto id = GetPortal().GetAccount(account).id;
        return GetPortal().With<MailService>([id](MailService& mail) { return mail.CountMails(id); });
    }

    // The reading box must be seen before its absence is awaited; otherwise AwaitNoBox could
    // succeed before loading has begun.
    void Open()
    {
        EnterLobby();
        StepSeconds(0.6);
        Tap(FindPicture("CommonUI_Mail_Normal.png"));
        EXPECT_EQ(AwaitBox(), SystemText("MAIL_MSG_READING"));
        AwaitNoBox();
    }

    void AwaitNoBox()
    {
        EXPECT_TRUE(StepUntil([this] { return !Box(); }, 3));
    }

    /// Passes over a waiting box.
    void ExpectBox(const std::string& text)
    {
        EXPECT_TRUE(StepUntil([&] { return Box() && FindText(text); }, 3)) << text;
    }

    // Waits for the text first, so a waiting box that is still up is not the one confirmed.
    void Confirm(const char* key)
    {
        ExpectBox(SystemText(key));
        ConfirmBox();
    }

    /// A waiting box has one button, which counts as its confirm button.
    void StopWaiting() { ConfirmBox(); }

    void TapButton(const std::string& name) { Tap(FindPicture("Mail_Btn_" + name + "_Normal.png")); }
    /// By its place, since the lobby's parked pages have the same button.
    void TapBack() { Tap(DisplayFix::LeftTop() + Engine::Point(40, -40)); }

    // Opens the mail or, in delete mode, turns its selection on or off. It does not wait for the
    // body; Read does that.
    void TapMail(const std::string& title)
    {
        Tap(FindText(title));
        StepSeconds(0.15);
    }

    void Read(const std::string& title)
    {
        TapMail(title);
        AwaitNoBox();
    }

    // The 300 units are covered in five steps, fast enough to count as a flick; a negative number
    // drags the other way and so turns back.
    void Flick(int pages)
    {
        Drag({480 + 150 * pages, 280}, {480 - 150 * pages, 280}, 5);
        StepSeconds(0.25);
    }

    /// The numbered titles on the page that is shown, in reading order.
    std::vector<std::string> Page()
    {
        // Screen y grows upward, so the negated y sorts the top row first and x then orders the
        // row. Rounding keeps titles of one row together when their heights differ by a fraction.
        // The bounds on x leave out titles of neighbouring pages.
        std::map<std::pair<float, float>, std::string> byPlace;
        for (const std::string& text : VisibleTexts())
        {
            const Engine::Point at = TheText(text).getWorldBoundingBox().getCenter();
            if (text.starts_with("No. ") && at.x > 100 && at.x < 860)
                byPlace[{-std::round(at.y), at.x}] = text.substr(4);
        }
        std::vector<std::string> titles;
        for (const auto& [place, title] : byPlace)
            titles.push_back(title);
        return titles;
    }

    EditBox* Field(const std::string& name)
    {
        // The placeholder identifies a field whatever has been typed into it. The static_cast
        // below is sound because the filter has already tested the node's type.
        const auto found = FindAll([&](Engine::Node& node) {
            const auto* box = dynamic_cast<EditBox*>(&node);
            return box && box->getPlaceHolder() == SystemText("MAIL_INPUT_" + name);
        });
        return &Shown(found.empty() ? nullptr : static_cast<EditBox*>(found.front()), "the mail's field " + name);
    }

    int Badge() { return The<MailView>().GetBadgeNumber(); }
};

TEST_F(MailPanel, FortyFiveMailsPageAndReadingLowersTheBadge)
{
    GiveNumbered(44);
    Open();
    EXPECT_EQ(Badge(), 45);
    // Six mails fit on a page, newest first, so 45 make eight pages: seven full ones and a last
    // one with three.
    EXPECT_THAT(Page(), ElementsAre("44", "43", "42", "41", "40", "39"));
    Flick(-1);
    Drag({630, 355}, {330, 355}, 45);
    StepSeconds(0.25);
    EXPECT_TRUE(FindText("01 / 08")) << "neither back from the first page, nor for a slow drag between the rows";

    for (int turn = 0; turn < 6; ++turn)
        Flick(1);
    // Six turns pass 36 mails, and 44 - 36 leaves 8 at the top of the seventh page.
    EXPECT_THAT(Page(), ElementsAre("8", "7", "6", "5", "4", "3"));
    // The second flick comes while the last page is still sliding in.
    Drag({630, 280}, {330, 280}, 5);
    // Two frames are too few for the slide to finish, so the next flick meets a moving page and
    // must not run past the eighth.
    Step(2);
    Flick(1);
    StepSeconds(0.25);
    EXPECT_TRUE(FindText("08 / 08"));
    // The welcome mail is the third on this page, but Page() lists numbered titles only.
    EXPECT_THAT(Page(), ElementsAre("2", "1"));

    Read("No. 1");
    EXPECT_TRUE(FindText("寄件者：Bob"));
    TapBack();
    EXPECT_TRUE(FindText("08 / 08"));
    TapBack();
    EXPECT_TRUE(FindText("44")) << "the badge";

    // Opening again starts at the first page and shows no reading box, since the list is already
    // there.
    Tap(FindPicture("CommonUI_Mail_Normal.png"));
    StepSeconds(0.3);
    EXPECT_TRUE(FindText("01 / 08"));
    EXPECT_FALSE(Box());
}

TEST_F(MailPanel, ARefusedSendKeepsTheDraftAndAReplyIsAddressed)
{
    Give({"Bob", "你好", "Text"});
    Open();
    TapButton("NewMail");
    TapButton("SendMail");
    Confirm("MAIL_MSG_NAME_EMPTY");
    Type(Field("RECEIVER"), "Nobody");
    // The text is 21 bytes long, one over the limit for a title.
    Type(Field("TITLE"), "Twenty-one letters...");
    Type(Field("CONTENT"), "A draft");
    TapButton("SendMail");
    Confirm("MAIL_MSG_TITLE_TOO_LONG");
    Type(Field("TITLE"), "Hello");
    TapButton("SendMail");
    Confirm("MAIL_MSG_SEND_FAIL");
    ASSERT_TRUE(Field("CONTENT"));
    EXPECT_EQ(Field("CONTENT")->getText(), "A draft");
    // A refusal must leave the form as it was, or the player would have to write the mail again.
    EXPECT_EQ(Field("RECEIVER")->getText(), "Nobody");

    TapBack();
    Read("你好");
    TapButton("Reply");
    EXPECT_EQ(Field("TITLE")->getText(), "Re:你好");
    TapButton("SendMail");
    // Closing the waiting box does not take back the request, so the second press comes while the
    // first reply is still on its way.
    StopWaiting();
    TapButton("SendMail");
    Confirm("MAIL_MSG_SEND_SUCCESS");
    StepSeconds(0.6);
    EXPECT_TRUE(FindText("01 / 01"));
    EXPECT_EQ(MailsOf(TestPortal::BOB), 2) << "the welcome mail, and one reply for the two presses";
}

TEST_F(MailPanel, DeletesOneMailOrSeveralAndStopsAtOneThatIsProtected)
{
    Give({.sender = "Portal", .title = "Keep", .text = "", .isProtected = true});
    GiveNumbered(5);
    Open();
    Read("No. 5");
    TapButton("Delete");
    Confirm("MAIL_MSG_WANT_DELETE");
    Confirm("MAIL_MSG_DELETE_SUCCESS");
    EXPECT_THAT(Page(), ElementsAre("4", "3", "2", "1"));

    const auto deleteSelected = [this] { Tap(FindPicture("Mail_Btn_DeleteAll_Normal_en.png")); };
    TapButton("Delete");
    deleteSelected();
    Confirm("MAIL_MSG_NOT_CHOOSE_MAIL");
    // Keep is the oldest of the four, and its refusal stops the run before any other is deleted:
    // the portal still has six mails.
    for (const char* title : {"Keep", "No. 1", "No. 2", "No. 4"})
        TapMail(title);
    deleteSelected();
    ExpectBox("Delete the selected mail (4)?");
    ConfirmBox();
    Confirm("MAIL_MSG_DELETE_FAIL");
    EXPECT_EQ(MailsOf(TestPortal::ALICE), 6);

    // The selection survives the failure. This tap takes Keep out of it, and the other three go
    // without being tapped again.
    TapMail("Keep");
    deleteSelected();
    ConfirmBox();
    Confirm("MAIL_MSG_DELETE_ALL_SUCCESS");
    EXPECT_THAT(Page(), ElementsAre("3"));
    EXPECT_EQ(MailsOf(TestPortal::ALICE), 3);
    // The badge counts unread mails. No. 5, the one that was read, is gone, which leaves No. 3,
    // Keep and the welcome mail.
    EXPECT_EQ(Badge(), 3);
}

TEST_F(MailPanel, ALateBodyIsNotDrawnInPlaceOfAnother)
{
    const int slow = Give({"Slow", "First", "Text"});
    Give({"Bob", "Second", "Text"});
    Open();
    // Cut off only after Open, which needs the answers to load the list. From here on no body
    // arrives unless the test sends it.
    GetPortal().Ignore(Portal::Door::BASE, Kx2::U2B::TO_SERVICE);
    TapMail("First");
    StepSeconds(0.6);
    StopWaiting();
    TapBack();
    TapMail("Second");
    GetPortal().WithSession(TestPortal::ALICE, [slow](Portal::Session& session) {
        const Kx2::Command body(MailCommand::CONTENT, tagMAIL_DATA_EXT{{}, slow, 40, {}, ""});
        session.SendFromService(Kx2::ServiceType::MESSAGE, Kx2::Command(MailEnvelope::FROM_SERVICE, body));
    });
    StepSeconds(0.6);
    // The late body does its work in the model, where its mail becomes read, but the page is
    // waiting for Second and must draw nothing, not even the sender's line.
    EXPECT_TRUE(The<MailView>().GetModel().GetMailDescWithIndex(slow).isRead);
    EXPECT_FALSE(FindTextContaining("寄件者"));

    StopWaiting();
    // Without a body there is nothing on the page to delete or to answer, so no question appears
    // and the reply has no receiver.
    TapButton("Delete");
    Step(2);
    EXPECT_FALSE(Box());
    TapButton("Reply");
    EXPECT_EQ(Field("RECEIVER")->getText(), "");
}

TEST_F(MailPanel, OpensAndClosesOverAnEmptyScene)
{
    LaunchWithoutStages();
    ConnectAs(TestPortal::ALICE);
    const auto view = MailView::CreateMailView(UserApplication::sharedUserApplication().GetUserClient(),
                                               static_cast<int>(GetPortal().GetAccount(TestPortal::ALICE).id), "Alice");
    // The scene has to be empty beforehand, or the same check after hiding would not show that the
    // panel removed all it had added.
    ASSERT_TRUE(Scene().getChildren().empty());
    view->ShowObject();
    view->HideObject();
    EXPECT_TRUE(Scene().getChildren().empty());
}

class MailScreens : public MailPanel, public testing::WithParamInterface<Device>
{
};

TEST_P(MailScreens, ShowEveryFrame)
{
    // Language and screen are set before Open, which launches the game with them.
    shell.language = GetParam().language;
    screen = GetParam().screen;
    const std::string name = std::string("mail-") + GetParam().name + "-";
    GiveNumbered(5);
    // Names and titles at the limits, 7 × 2 = 14 and 10 × 2 = 20 bytes, and then as many wide
    // Latin letters, show whether the longest lines still fit.
    Give({"一二三四五六七", "一二三四五六七八九十", "Text"});
    Give({"WWWWWWWWWWWWWW", "WWWWWWWWWWWWWWWWWWWW", "Text"});
    Give({.sender = "系統", .title = "得獎通知", .text = "1,撲克大賽,5000金幣", .type = 1});
    Open();

    Read("得獎通知");
    SaveScreenshot(name + "reading");
    const Engine::Image capture = Capture();
    // One column of 100 pixels through the body is sampled. Some dark pixels prove there is text,
    // and fewer than 70 prove that the ground behind it is light.
    int inkedPixels = 0;
    for (int y = 250; y < 350; ++y)
        inkedPixels += PixelAt(capture, {300, y}).g < 100 ? 1 : 0;
    EXPECT_GT(inkedPixels, 0) << "the body is drawn";
    EXPECT_LT(inkedPixels, 70) << "on paper";

    TapButton("Reply");
    SaveScreenshot(name + "writing");
    TapBack();
    SaveScreenshot(name + "list");
    TapButton("Delete");
    // Nine mails make two pages; No. 4 is the fifth newest and therefore on the first, where it
    // can be tapped.
    TapMail("No. 4");
    EXPECT_TRUE(FindPicture("Mail_Bg_DeleteTag.png"));
    SaveScreenshot(name + "deleting");
}

INSTANTIATE_TEST_SUITE_P(Each, MailScreens,
                         testing::Values(Device{"en_3_2", LANGUAGE_ENGLISH, {960, 640}},
                                         Device{"en_16_9", LANGUAGE_ENGLISH, {1280, 720}},
                                         Device{"cht_3_2", LANGUAGE_TRADITIONAL_CHINESE, {960, 640}},
                                         Device{"chs_16_9", LANGUAGE_SIMPLIFIED_CHINESE, {1280, 720}}));

} // namespace
} // namespace KxMobile
