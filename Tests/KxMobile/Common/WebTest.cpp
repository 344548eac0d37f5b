/*
 * Follows downloads from the request to their use: pictures shown by sprites, values stored as
 * preferences, posted forms and blocking requests. The local web site answers from overridden
 * paths and records each request, so the tests can count attempts and compare targets, bodies and
 * headers. Sprites progress as frames are stepped, and answers are kept by address until they are
 * cleared, which is why the same request can be made twice and sent once. Files and preferences
 * written on the way are checked as well.
 */
#include "Desktop/Portal/Web/Picture.h"
#include "KxMobile/Common/Facades/AvatarChangerCross.h"
#include "KxMobile/Common/Facades/DeviceCross.h"
#include "KxMobile/Common/Web/HttpDataLoader.h"
#include "KxMobile/Common/Web/WebSprite.h"
#include "KxMobile/Platform/Settings/UserPreferences.h"
#include "Tests/Support/Game/GameFixture.h"

namespace KxMobile
{
namespace
{

using Portal::WebReply;

constexpr int FRAMES_FOR_THREE_ATTEMPTS = 20;

class Downloads : public Testing::GameFixture
{
protected:
    void ServePicture(int width, int height)
    {
        OverrideWeb("/icon", WebReply::Png(Portal::EmblemPng("icon", width, height)));
    }

    // The sprite starts with a placeholder picture and a target of 50 by 50, to which the
    // downloaded picture is scaled.
    WebSprite* ShowSprite(const std::string& name, bool force)
    {
        WebSprite* sprite = Show(WebSprite::create("Zov.png", {0, 0, 50, 50}));
        sprite->SendRequest(WebAddress("/icon"), name, "", force);
        return sprite;
    }

    // This object is not part of the scene, so its processing has to be called by hand in each
    // frame, before the step.
    void Drive(WebObject& object)
    {
        for (int frame = 0; frame < FRAMES_FOR_THREE_ATTEMPTS; ++frame)
        {
            object.RequestProcess();
            Step();
        }
    }
};

TEST_F(Downloads, TwoSpritesShareOneRequestAndAreScaledToTheirTarget)
{
    LaunchWithoutStages();
    ServePicture(100, 50);
    const auto sprites = {ShowSprite("icon", false), ShowSprite("icon", false)};
    Step(5);
    for (const WebSprite* sprite : sprites)
    {
        // The content keeps the picture's own 100 by 50 while the bounding box is the target's 50
        // by 50, so the sprite is scaled by a half across and by one upward.
        EXPECT_EQ(sprite->getContentSize(), Engine::Size(100, 50));
        EXPECT_EQ(sprite->getBoundingBox().size, Engine::Size(50, 50));
    }
    EXPECT_EQ(WebRequests("/icon").size(), 1U);
}

TEST_F(Downloads, AfterARestartACachedPictureNeedsNoRequestUnlessForced)
{
    EarlierRun([this] {
        LaunchWithoutStages();
        ServePicture(100, 50);
        ShowSprite("icon", false);
        Step(5);
    });
    LaunchWithoutStages();
    ServePicture(50, 50);

    // The width is read before any step: 100 comes from the cache, as the site now serves 50.
    EXPECT_EQ(ShowSprite("icon", false)->getContentSize().width, 100);
    Step(5);
    EXPECT_TRUE(WebRequests("/icon").empty());

    const WebSprite* forced = ShowSprite("icon", true);
    // A forced request still shows the cached picture at first and replaces it when the answer
    // comes, which changes the width from 100 to 50.
    EXPECT_EQ(forced->getContentSize().width, 100);
    Step(5);
    EXPECT_EQ(forced->getBoundingBox().size, Engine::Size(50, 50));
    EXPECT_EQ(forced->getContentSize().width, 50);
}

TEST_F(Downloads, NamesFromOutsideStayInsideTheCacheAndTheirPlaceInTheAddress)
{
    LaunchWithoutStages();
    ServePicture(100, 50);
    const WebSprite* sprite = ShowSprite("../x", false);
    WebSprite* portrait = Show(WebSprite::create());
    AvatarChangerCross::Instance().RequestFbImage(portrait, "Bob", "/../../y?z=%n");
    Step(5);

    EXPECT_EQ(sprite->getContentSize().width, 100);
    EXPECT_EQ(portrait->getContentSize().width, 90);
    // Each slash, question mark, equals sign and percent sign in the name is encoded, so the name
    // remains one segment of the path and cannot add a query.
    EXPECT_EQ(WebRequests().back().target, "/social/%2F..%2F..%2Fy%3Fz%3D%25n/picture?width=90&height=90");
    using Files = std::filesystem::directory_iterator;
    // Both downloads must lie directly in the cache folder, as this iterator does not enter
    // subfolders.
    EXPECT_EQ(
        std::count_if(Files(shell.CacheFolder()), Files(), [](const auto& file) { return file.is_regular_file(); }), 2);
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "x"));
}

TEST_F(Downloads, AnUnusableCacheEndsInTheErrorHandlerAfterThreeAttempts)
{
    LaunchWithoutStages();
    ServePicture(100, 50);
    // A plain file stands where the first path needs a folder, so nothing can be written below it.
    // The second pass gets an empty answer instead of a path.
    WriteFile("file", "");
    for (const std::string& answer : {"0" + (Folder() / "file/icon").string(), std::string()})
    {
        shell.Answer("getImagePath", answer);
        std::string path;
        EXPECT_FALSE(DeviceCross::Instance().CheckFileIsExist("icon", path));

        int errors = 0;
        WebSprite* sprite = ShowSprite("icon", false);
        sprite->SetErrorCallback(nullptr, [&errors] { ++errors; });
        Step(FRAMES_FOR_THREE_ATTEMPTS);
        // The handler runs once when the attempts are used up, not once for each. Two passes of
        // three attempts make the six requests counted at the end.
        EXPECT_EQ(errors, 1);
        EXPECT_EQ(sprite->getPictureName(), "Zov.png");
    }
    EXPECT_EQ(WebRequests("/icon").size(), 6U);
}

TEST_F(Downloads, ASpinnerTurnsUntilTheAnswerAndADamagedPictureChangesNothing)
{
    LaunchWithoutStages();
    // The answer succeeds but its body cannot be decoded. The spinner must go all the same, and
    // the placeholder stays.
    OverrideWeb("/icon", WebReply::Png("not a picture"));
    WebSprite* sprite = Show(WebSprite::create("Zov.png"));
    sprite->setEnableShowLoading(true);
    sprite->SendRequest(WebAddress("/icon"), "icon", "", false);
    EXPECT_NE(FindPicture("AvatarLoading.png"), nullptr);
    Step(5);
    EXPECT_EQ(FindPicture("AvatarLoading.png"), nullptr);
    EXPECT_EQ(sprite->getPictureName(), "Zov.png");
}

TEST_F(Downloads, ARetryKeepsItsKind)
{
    LaunchWithoutStages();
    OverrideWeb("/list", WebReply::Error());
    WebObject object;
    int successes = 0;
    object.SetSuccessCallback(nullptr, [&successes] { ++successes; });
    object.SendRequest(WebAddress("/list"), "List", "Saved", false, WebRequestType::PREFERENCE);
    // The first attempt has to meet the error before the answer is changed; otherwise there would
    // be no retry to check.
    Settle();
    OverrideWeb("/list", WebReply::Text("games"));
    Drive(object);

    EXPECT_EQ(successes, 1);
    EXPECT_EQ(WebRequests("/list").size(), 2U);
    // The key joins the third and second arguments of the request, "Saved" and "List", and a retry
    // that lost its kind would not store the text here.
    EXPECT_EQ(UserPreferences::Instance().GetKeyAndValue("Saved_List"), "games");
}

TEST_F(Downloads, AFormIsPostedOnceUntilTheAnswersAreCleared)
{
    LaunchWithoutStages();
    OverrideWeb("/form", WebReply::Text("thanks"));
    const WebRequest request{
        .url = WebAddress("/form"), .headers = {"X-Game: 35"}, .formFields = {{"a", "1"}, {"b", "2&c"}}};
    // The second send finds the first answer still kept, so the site sees one request. After Clear
    // that answer is gone.
    for (int time = 0; time < 2; ++time)
    {
        WebClient::SendHttpWithPostAction(request);
        Step(2);
    }
    WebResponse response;
    ASSERT_TRUE(WebClient::IsHttpComplete(request.url, response));
    EXPECT_EQ(response.body, "thanks");
    ASSERT_EQ(WebRequests("/form").size(), 1U);
    // The ampersand inside the second value is encoded as %26, so it does not start a third field.
    EXPECT_EQ(WebRequests("/form")[0].body, "a=1&b=2%26c");
    EXPECT_EQ(WebRequests("/form")[0].headers["x-game"], "35");

    WebClient::Clear();
    EXPECT_FALSE(WebClient::IsHttpComplete(request.url, response));
}

TEST_F(Downloads, ABlockingRequestLeavesAWaitingOneUndisturbed)
{
    LaunchWithoutStages();
    OverrideWeb("/slow", WebReply::Silence());
    OverrideWeb("/now", WebReply::Text("here"));
    WebClient::SendHttpWithGetAction({.url = WebAddress("/slow")});
    Step();

    std::string body = "untouched";
    EXPECT_FALSE(HttpDataLoader::Instance().SendSyncRequest("http://127.0.0.1:1/", body));
    // A failed blocking request leaves the caller's text alone.
    EXPECT_EQ(body, "untouched");
    EXPECT_TRUE(HttpDataLoader::Instance().SendSyncRequest(WebAddress("/now"), body));
    EXPECT_EQ(body, "here");

    WebResponse response;
    EXPECT_FALSE(WebClient::IsHttpComplete(WebAddress("/slow"), response));
    // Closing the connections ends the waiting request. It then counts as complete although it
    // failed, so callers must look at succeeded as well.
    GetPortal().With<Portal::WebSite>([](Portal::WebSite& site) { site.GetListener().CloseConnections(); });
    EXPECT_TRUE(StepUntil([&] { return WebClient::IsHttpComplete(WebAddress("/slow"), response); }));
    EXPECT_FALSE(response.succeeded);
}

} // namespace
} // namespace KxMobile
