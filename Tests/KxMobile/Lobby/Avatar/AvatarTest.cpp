/*
 * Drives an AvatarManager against a test portal and checks what it fetches, uploads, shows on
 * sprites and writes to the log. Start has to run before Build, because Build registers the
 * portrait and the account id that Start fills in. An upload takes two calls: Pick hands over the
 * picture and returns the portal's login code, and OnReplyLcEncode then sends the upload with that
 * code. Answer follows such calls, so that the reply is in before the checks. The portal's side is
 * read back through PictureOf and WebRequests, which shows what really reached the service.
 */
#include "Desktop/Portal/Web/AvatarPages.h"
#include "Desktop/Portal/Web/ConfigFiles.h"
#include "Desktop/Portal/Web/Picture.h"
#include "Engine/Core/Director.h"
#include "Engine/Nodes/ColorLayer.h"
#include "Engine/Nodes/Scene.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Services/HttpClient.h"
#include "KxMobile/Common/Config/ConfigReader.h"
#include "KxMobile/Common/Facades/AvatarChangerCross.h"
#include "KxMobile/Common/Hub/UserApplication.h"
#include "KxMobile/Common/Web/WebSprite.h"
#include "KxMobile/Lobby/Avatar/AvatarManager.h"
#include "KxMobile/Lobby/StageMenu/CommonStageMenu.h"
#include "KxMobile/UI/DisplayFix.h"
#include "Tests/Support/Foundation/TraceLog.h"
#include "Tests/Support/Game/GameFixture.h"

#include <algorithm>

namespace
{

using namespace KxMobile;
using Portal::AvatarPages;
using Portal::TestPortal;
using Portal::WebReply;

constexpr std::int16_t GAME_KIND = 35;
// Ends in a slash, so that a method name can be appended as it is. The idle tests append "*"
// instead of a name.
constexpr char FOLDER[] = "/ImageService/CommonService.asmx/";

std::string Path(const std::string& method)
{
    return FOLDER + method;
}

// Goes by the length of the text and not by a terminator, so zero bytes inside a PNG are kept.
std::vector<std::uint8_t> Bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

/// Alice, signed in with the picture service switched on, and her portrait on a plain cloth.
class Avatars : public Testing::GameFixture
{
protected:
    // The switch has to be in the portal's files before the launch, since the client reads its
    // configuration from there.
    void Start(bool isEnabled = true)
    {
        GetPortal().With<Portal::ConfigFiles>(
            [isEnabled](auto& files) { files.Set("UserAvatarChangerEnabled", isEnabled ? "1" : "0"); });
        LaunchWithoutStages();
        ConnectAs(TestPortal::ALICE);
        // A service address that is no longer empty is the sign that the configuration has been
        // read. It comes with the switch off as well, so this wait also ends for Start(false).
        ASSERT_TRUE(StepUntil([] { return !ConfigReader::Instance().GetConfigData("UserAvatarChangerURL").empty(); }));
        Show(Engine::ColorLayer::create({12, 61, 41, 255}));
        portrait = AddPortrait({0.3F, 0.5F});
        alice = GetPortal().GetAccount(TestPortal::ALICE).id;
        bob = GetPortal().GetAccount(TestPortal::BOB).id;
    }

    // The position is a fraction of the screen, so {0.5, 0.5} is its middle. The scene holds the
    // sprite once it is added, which is why a plain pointer can be returned although the local Ref
    // ends here.
    Engine::Sprite* AddPortrait(Engine::Point fraction)
    {
        Engine::Ref<Engine::Sprite> sprite = Engine::Sprite::create("FriendsList_IconDef.jpg");
        Shown(sprite.get(), "the picture FriendsList_IconDef.jpg").setPosition(DisplayFix::Percent(fraction));
        Engine::Director::getInstance().getRunningScene()->addChild(sprite);
        return sprite.get();
    }

    /// Makes the manager, which asks at once whether Alice may change her picture.
    void Build(bool socialLogin = false)
    {
        manager = std::make_unique<AvatarManager>();
        // The portrait is registered before Initialize, so the manager already knows it when the
        // first answers come in. This registers the sprite without requesting a picture.
        manager->UpdateAvatarSprite(alice, portrait);
        manager->Initialize(UserApplication::sharedUserApplication().GetUserClient(), GAME_KIND, socialLogin);
        Settle();
        Step(2);
    }

    // Changes the portal's store and tells the manager nothing; the manager learns of the picture
    // by requesting it.
    void SetPicture(std::uint32_t account, const std::string& png)
    {
        GetPortal().With<AvatarPages>([&](auto& pages) { pages.SetPicture(account, png); });
    }

    // Empty if the portal holds no picture for the account, which is how the tests see that a
    // picture was cleared.
    std::string PictureOf(std::uint32_t account)
    {
        std::string png;
        GetPortal().With<AvatarPages>([&](auto& pages) { png = pages.PictureOf(account); });
        return png;
    }

    /// Picks the picture and waits for the login code that the portal gives for its upload.
    std::string Pick(const std::string& png)
    {
        UserApplication& hub = UserApplication::sharedUserApplication();
        // Notifications still waiting from earlier steps are dropped first, so that the wait below
        // ends on one that came after the picture was handed over.
        hub.ClearNotify();
        manager->SetImageDataToRequest(Bytes(png));
        // Each check takes at most one notification from the hub, and passes if there was one and
        // the code's text is there. It is an EXPECT because an ASSERT cannot be used in a function
        // that returns a value.
        EXPECT_TRUE(StepUntil([&hub] {
            NetNotify notify;
            return hub.NetNotifyProcess(notify) && !hub.GetLcEncodeResult().text.empty();
        }));
        // The code goes to the test and not to the manager, so a test can answer with a wrong one
        // first.
        return hub.GetLcEncodeResult().text;
    }

    // Lets the reply arrive, then gives the manager two more frames to act on it.
    void Answer()
    {
        Settle();
        Step(2);
    }

    [[nodiscard]] bool IsLogged(const std::string& part) const
    {
        return std::ranges::any_of(LogLines(), [&](const auto& line) { return line.find(part) != std::string::npos; });
    }

    // Compares the texture objects, not their pixels. A missing texture counts as not shown, so a
    // picture that never came cannot match a sprite that has no texture either.
    [[nodiscard]] static bool Shows(const Engine::Sprite* sprite, const Engine::Ref<Engine::Texture>& texture)
    {
        return texture && sprite->getTexture() == texture.get();
    }

    // Made by Build; the menu bar test never calls Build and leaves it null.
    std::unique_ptr<AvatarManager> manager;
    // Owned by the scene, not by the fixture.
    Engine::Sprite* portrait = nullptr;
    // Both ids are 0 until Start has looked them up.
    std::uint32_t alice = 0;
    std::uint32_t bob = 0;
};

TEST_F(Avatars, ANewcomerIsInvitedUploadsAPictureAndClearsIt)
{
    Start();
    Build();
    ASSERT_TRUE(manager->IsUsable());
    EXPECT_FALSE(manager->IsUsing());
    EXPECT_TRUE(manager->IsTipShown() && FindPicture("ChangerAvatar.png") && FindPicture("Finger.png"));
    StepSeconds(0.6);
    SaveScreenshot("invitation");

    const std::string png = Portal::EmblemPng("alice", 90, 90);
    // Has to exist before the code is asked for, so that it records the whole upload.
    const Testing::TraceLog traces;
    const std::string code = Pick(png);
    ASSERT_FALSE(code.empty());
    EXPECT_TRUE(manager->IsUploading());
    // The manager counts as uploading since Pick, but the request goes out with this code.
    manager->OnReplyLcEncode(code);
    Answer();
    EXPECT_EQ(AwaitBox(), "頭像上傳成功");
    ConfirmBox();
    EXPECT_EQ(PictureOf(alice), png);
    EXPECT_FALSE(manager->IsUploading() || manager->IsTipShown());
    EXPECT_TRUE(manager->IsUsing() && Shows(portrait, manager->GetLoader().GetAvatarTexture(alice)));
    // A plain sprite takes on the size of the picture, here 90 by 90.
    EXPECT_EQ(portrait->getContentSize(), Engine::Size(90, 90));
    SaveScreenshot("uploaded");
    // The login code must reach neither the log nor the traces.
    EXPECT_FALSE(IsLogged(code) || traces.Contains(code));
    const auto uploads = WebRequests(Path("UploadFile"));
    ASSERT_EQ(uploads.size(), 1U);
    EXPECT_EQ(uploads[0].Field("account"), TestPortal::ALICE);

    manager->ClearAvatarImage();
    Answer();
    EXPECT_EQ(AwaitBox(), "刪除頭像成功");
    ConfirmBox();
    EXPECT_TRUE(PictureOf(alice).empty());
    EXPECT_FALSE(manager->IsUsing());

    // With no picture in use the manager answers with a box of its own. The count of ClearImage
    // requests stays at the 1 that the first clearing made.
    manager->ClearAvatarImage();
    EXPECT_EQ(AwaitBox(), "您尚未使用換頭像功能");
    EXPECT_EQ(WebRequests(Path("ClearImage")).size(), 1U);
}

TEST_F(Avatars, PicturesAreFetchedOnceByIdOrNicknameAndShowWhenASpriteComes)
{
    Start();
    SetPicture(bob, Portal::EmblemPng("bob", 60, 60));
    Build();

    Engine::Sprite* seat = AddPortrait({0.6F, 0.5F});
    manager->UpdateAndRequestSprite(bob, seat);
    Answer();
    // Held by a Ref, so that the texture stays alive for the comparisons below.
    const Engine::Ref<Engine::Texture> fetched = manager->GetLoader().GetAvatarTexture(bob);
    ASSERT_TRUE(fetched);
    EXPECT_TRUE(Shows(seat, fetched) && seat->getContentSize() == Engine::Size(60, 60));

    Engine::Sprite* again = AddPortrait({0.8F, 0.5F});
    // The second sprite gets the texture already loaded within this call, so no Answer is needed
    // and the number of GetImage requests stays at 1.
    manager->UpdateAndRequestSprite(bob, again);
    EXPECT_TRUE(Shows(again, fetched));
    EXPECT_EQ(WebRequests(Path("GetImage")).size(), 1U);

    // The nickname may hold anything; it reaches the service as it is.
    const std::string nickname = GetPortal().GetAccount(TestPortal::BOB).nickname;
    // A null sprite is allowed: the picture is loaded and kept under the nickname, with nothing to
    // show it on. The account id is then sent as 0.
    manager->UpdateAndRequestSprite(nickname, nullptr);
    Answer();
    EXPECT_TRUE(manager->GetLoader().Contains(nickname));
    EXPECT_EQ(WebRequests(Path("GetImage")).back().Field("nickname"), nickname);
    EXPECT_EQ(WebRequests(Path("GetImage")).back().Field("accountId"), "0");
    // Holds both separators of a web form. Sent without escaping, it would arrive as the nickname
    // "a" and a second field "b".
    manager->UpdateAndRequestSprite("a&b=c", nullptr);
    Answer();
    EXPECT_EQ(WebRequests(Path("GetImage")).back().Field("nickname"), "a&b=c");

    // A picture that comes after its sprite was removed shows as soon as another registers.
    SetPicture(alice, Portal::EmblemPng("alice", 90, 90));
    manager->UpdateAndRequestSprite(alice, portrait);
    manager->RemoveAvatarSprite(alice);
    Answer();
    // This would also hold if no picture had come at all; the check on the late sprite proves that
    // it had.
    EXPECT_FALSE(Shows(portrait, manager->GetLoader().GetAvatarTexture(alice)));
    Engine::Sprite* late = AddPortrait({0.8F, 0.2F});
    manager->UpdateAndRequestSprite(alice, late);
    EXPECT_TRUE(Shows(late, manager->GetLoader().GetAvatarTexture(alice)));
    SaveScreenshot("fetched");
}

TEST_F(Avatars, ABlockedPictureHidesOnlyTheOwnAndStopsUploads)
{
    Start();
    SetPicture(alice, Portal::EmblemPng("alice", 90, 90));
    SetPicture(bob, Portal::EmblemPng("bob", 90, 90));
    // Both accounts are blocked, so the different outcomes below come from whose picture it is. It
    // is done before Build, which asks whether Alice may change hers.
    GetPortal().With<AvatarPages>([this](auto& pages) {
        pages.Block(alice);
        pages.Block(bob);
    });
    Build();
    manager->UpdateAndRequestSprite(alice, portrait);
    manager->UpdateAndRequestSprite(bob, AddPortrait({0.6F, 0.5F}));
    Answer();
    EXPECT_FALSE(manager->GetLoader().Contains(alice));
    EXPECT_TRUE(manager->GetLoader().Contains(bob));
    EXPECT_TRUE(manager->GetLoader().IsBlocked() && !manager->IsUsable());
    EXPECT_FALSE(manager->GetLoader().GetDate().empty());

    // While the manager is not usable, a picked picture is dropped instead of waiting for a code.
    manager->SetImageDataToRequest(Bytes(Portal::EmblemPng("new", 90, 90)));
    EXPECT_FALSE(manager->IsUploading());
}

TEST_F(Avatars, RefusedUploadsSayWhyAndKeepThePictureForTheNextCode)
{
    Start();
    Build();
    const std::string png = Portal::EmblemPng("alice", 90, 90);
    const std::string code = Pick(png);
    // Differs from the code the portal gave, so the portal refuses the upload.
    manager->OnReplyLcEncode("F00D");
    Answer();
    EXPECT_EQ(AwaitBox(), "上傳失敗，請稍後再試");
    ConfirmBox();
    EXPECT_TRUE(IsLogged("LCCheckFaild") && IsLogged("Avatar Upload Failure"));
    // The refused picture is still waiting, so the right code can follow without picking it again.
    EXPECT_TRUE(manager->IsUploading());

    manager->OnReplyLcEncode(code);
    Answer();
    EXPECT_EQ(AwaitBox(), "頭像上傳成功");
    EXPECT_EQ(PictureOf(alice), png);

    // A code that no upload waits for is ignored.
    ConfirmBox();
    manager->OnReplyLcEncode(code);
    Answer();
    // One request was refused and one succeeded; the repeated code added none.
    EXPECT_EQ(WebRequests(Path("UploadFile")).size(), 2U);

    // What the service says of a picture that is too big, or is no picture, reaches the log.
    (void)Pick(std::string(AvatarPages::MAX_PICTURE_BYTES + 1, 'x'));
    // The first code serves again: the portal gets past its code check and refuses the size, which
    // is one byte over the limit.
    manager->OnReplyLcEncode(code);
    Answer();
    EXPECT_EQ(AwaitBox(), "上傳失敗，請稍後再試");
    ConfirmBox();
    EXPECT_TRUE(IsLogged("UploadSizeFaild"));
    (void)Pick("GIF89a");
    // The new pick has replaced the oversized picture that was still waiting, so the log now names
    // the format.
    manager->OnReplyLcEncode(code);
    Answer();
    EXPECT_EQ(AwaitBox(), "上傳失敗，請稍後再試");
    EXPECT_TRUE(IsLogged("UploadFormatFaild"));
}

// One bad answer of the service and the trace it must leave in the log.
struct Fault
{
    // Becomes the end of the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    WebReply reply;
    // Part of the expected log line.
    const char* logged;
    /// An upload is given a minute, which is too long to wait for.
    bool isQuick;
};

class AvatarFaults : public Avatars, public testing::WithParamInterface<Fault>
{
};

TEST_P(AvatarFaults, ABadAnswerTellsNobodyAndIsLogged)
{
    Start();
    SetPicture(bob, Portal::EmblemPng("bob", 60, 60));
    Build();
    // The code is fetched before the bad answers are put in place, so that the picture is already
    // waiting when they strike.
    const std::string code = Pick(Portal::EmblemPng("alice", 90, 90));
    const auto methods = GetParam().isQuick ? std::vector<std::string>{"GetImage", "UploadFile", "ClearImage"}
                                            : std::vector<std::string>{"GetImage"};
    for (const std::string& method : methods)
        OverrideWeb(Path(method), GetParam().reply);

    manager->UpdateAndRequestSprite(bob, AddPortrait({0.6F, 0.5F}));
    if (GetParam().isQuick)
        manager->OnReplyLcEncode(code);
    // Gives the requests time to go out before the wait for their end.
    StepSeconds(1);
    // A silent service is given up in real time.
    ASSERT_TRUE(Engine::HttpClient::instance().waitForTransfers(std::chrono::seconds(30)));
    Answer();
    EXPECT_EQ(Box(), nullptr);
    EXPECT_FALSE(manager->GetLoader().Contains(bob));
    // True in every case: a failed upload keeps its picture, and the silent case never sends one.
    EXPECT_TRUE(manager->IsUploading());
    EXPECT_TRUE(IsLogged(GetParam().logged));
    EXPECT_FALSE(IsLogged(code));
}

// The malformed answer leaves its tags open, so it fails in the parser. An error and a silence
// both end in the same log line.
INSTANTIATE_TEST_SUITE_P(Answers, AvatarFaults,
                         testing::Values(Fault{"Malformed", WebReply::Xml("<DataSet><Table>"),
                                               "CheckAavtarData ParseError", true},
                                         Fault{"Failed", WebReply::Error(), "AvatarLoader Response Error!!", true},
                                         Fault{"Silent", WebReply::Silence(), "AvatarLoader Response Error!!", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Avatars, AnUnreadablePictureSaysSo)
{
    Start();
    Build();
    // The answer is sound XML, but its image field does not give a picture. Unlike the faults
    // above, this one is told to the player.
    OverrideWeb(Path("GetImage"),
                WebReply::Xml("<DataSet><Table><UserImage>89504E470D0A1A0A00</UserImage></Table></DataSet>"));
    manager->UpdateAndRequestSprite(bob, AddPortrait({0.6F, 0.5F}));
    Answer();
    EXPECT_EQ(AwaitBox(), "頭像下載失敗，請稍後再試");
}

TEST_F(Avatars, AMenuBarWithTheSwitchOnShowsTheOwnPictureAndOpensThePicker)
{
    Start();
    // Larger than the panel's portrait, so the size check below can tell a scaled picture from one
    // shown at 180 by 180.
    SetPicture(alice, Portal::EmblemPng("alice", 180, 180));
    CommonStageMenuEntry entry;
    entry.accountId = alice;
    entry.userClient = UserApplication::sharedUserApplication().GetUserClient();
    entry.profile.accountId = alice;
    entry.userInfoMode = UserInfoMode::FULL;
    entry.usesAvatarChanger = true;
    entry.gameKind = GAME_KIND;
    Engine::Director::getInstance().getRunningScene()->addChild(CommonStageMenu::Create(entry));
    Answer();

    const WebSprite* avatar = The<CommonStageMenu>().GetUserInfoMenu().GetUserImage();
    ASSERT_EQ(WebRequests(Path("GetImage")).size(), 1U);
    // The panel's own picture came from a file; the service's did not.
    ASSERT_TRUE(StepUntil([&] { return avatar->getTexture()->getName().empty(); }));
    // It keeps the size of the panel's portrait.
    EXPECT_NEAR(avatar->getBoundingBox().size.width, 100, 0.01);
    EXPECT_NEAR(avatar->getBoundingBox().size.height, 100, 0.01);
    SaveScreenshot("menu-bar-avatar");

    // Tapping the own picture asks the shell for its context menu. No choice is made there; the
    // clearing is called directly.
    Tap(avatar);
    EXPECT_EQ(shell.Count("CreateContextMenu"), 1U);
    AvatarChangerCross::Instance().ClearAvatarImage();
    Answer();
    EXPECT_EQ(AwaitBox(), "刪除頭像成功");
    EXPECT_TRUE(PictureOf(alice).empty());
}

// With the switch off, fetching, uploading and clearing must all end without a web request, and
// the picked picture must not be left waiting.
TEST_F(Avatars, StaysIdleWhenSwitchedOff)
{
    Start(false);
    Build();
    EXPECT_FALSE(manager->IsShowAvatar());
    manager->UpdateAndRequestSprite(bob, portrait);
    manager->SetImageDataToRequest(Bytes("picture"));
    manager->ClearAvatarImage();
    Answer();
    EXPECT_TRUE(WebRequests(FOLDER + std::string("*")).empty());
    EXPECT_FALSE(manager->IsUploading());
}

// The switch is on here, so it is the social sign-in alone that keeps the manager idle.
TEST_F(Avatars, StaysIdleForASocialSignIn)
{
    Start();
    Build(true);
    EXPECT_FALSE(manager->IsShowAvatar());
    manager->UpdateAndRequestSprite(bob, portrait);
    Answer();
    EXPECT_TRUE(WebRequests(FOLDER + std::string("*")).empty());
}

} // namespace
