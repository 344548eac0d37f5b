/*
 * Plays the emoticon panel with two clients, Alice and Bob, at one table of the test portal. A
 * tapped face goes through the portal to both clients, each of which plays it at the sender's seat
 * in its own animation node; the tests read those nodes by position and movement. Faces from other
 * senders are pushed into Alice's session directly. Changes to the sets on the portal are made
 * before Sit, which signs both in and builds their panels.
 */
#include "KxMobile/Lobby/Emoticon/EmoticonPanel.h"

#include "Desktop/Portal/Features/EmoticonService.h"
#include "Engine/Nodes/Scene.h"
#include "Engine/Services/Files.h"
#include "Kobaltrix2/Common/Lobby/LobbyRecords.h"
#include "KxMobile/Lobby/Emoticon/EmoticonCell.h"
#include "KxMobile/Platform/Settings/UserPreferences.h"
#include "Tests/Support/Game/GameFixture.h"
#include "Tests/Support/Models/ModelFixture.h"

namespace KxMobile
{
namespace
{

using Engine::Point;
using Portal::EmoticonService;
using Portal::TestPortal;

constexpr char DOWNLOADS[] = "/rd2/Apple/com.zov.poker/EmoticonIcon/*";
// Fractions of the screen. At 960 by 640 they give 0.25 * 960 = 240 and 0.75 * 640 = 480, the
// points below.
constexpr std::array<Point, 2> SEATS{{{0.25, 0.75}, {0.75, 0.75}}};
constexpr Point ALICES_SEAT{240, 480};
constexpr Point BOBS_SEAT{720, 480};

/// Two clients at one table, each with a panel. Only Alice's icon is on the screen.
class Emoticons : public Testing::GameFixture
{
protected:
    struct Player : Testing::SignedInPlayer
    {
        using SignedInPlayer::SignedInPlayer;
        EmoticonPanel* panel = nullptr;
    };

    void Sit()
    {
        LaunchWithoutStages();
        const auto theme = GetPortal().Call([](Portal::Context& context) { return context.GetThemes().front(); });
        // Both clients exist before the loop, since each panel is given the account ids of the
        // two.
        alice.emplace(GetPortal(), TestPortal::ALICE);
        bob.emplace(GetPortal(), TestPortal::BOB);
        for (Player* player : {&*alice, &*bob})
        {
            player->Join(theme);
            player->game->SendCommand(
                Kx2::Command(LobbyToServer::REQUEST_ALLOCATED, RequestAllocated{.bringInMoney = 100}));
            // The panel is created after the table has answered the request for a seat.
            player->WaitFor("Command 1: 00");
            player->panel = Show(EmoticonPanel::create(player->client, player->game, {0.5, 0.9}));
            player->panel->SetAnimatePosition(SEATS);
            player->panel->SetPlayerAccountId(std::array{alice->client->GetAccountId(), bob->client->GetAccountId()});
            Scene().addChild(player->panel->GetPanel());
            Scene().addChild(player->panel->GetAnimateNode());
        }
        // Bob's icon would lie on top of Alice's at the same place, and the searches would find
        // both.
        bob->panel->setVisible(false);
        Settle();
        Step(3);
    }

    void Open()
    {
        Tap(FindPicture("Emoticon_Icon_Normal.png"));
        StepSeconds(0.5);
    }

    void ChooseTab(int roleId)
    {
        const auto tabs = FindAll([&](Engine::Node& node) {
            // A tab carries its role id as the node's tag. The type is checked as well, because
            // other nodes may have the same tag.
            return dynamic_cast<Engine::MenuItemToggle*>(&node) && node.getTag() == roleId;
        });
        ASSERT_EQ(tabs.size(), 1U);
        Tap(tabs.front());
        StepSeconds(0.5);
    }

    void TapFace(int faceId)
    {
        const auto cells = FindAll([&](Engine::Node& node) {
            const auto* cell = dynamic_cast<EmoticonCell*>(&node);
            return cell && cell->GetEntry().faceId == faceId;
        });
        ASSERT_EQ(cells.size(), 1U);
        Tap(cells.front());
    }

    /// As if another player had sent it.
    void Receive(std::uint32_t sender, std::uint8_t roleId, std::uint8_t faceId)
    {
        // Goes through Alice's session alone, so Bob's client gets nothing. The sender may be any
        // number, even one with no seat.
        GetPortal().WithSession(TestPortal::ALICE, [&](Portal::Session& session) {
            session.SendPassFromGame(Kx2::EMOTION_PASS_TYPE, Kx2::Command(Kx2::EmotionCommand::TO_GROUP,
                                                                          Kx2::EmotionInfo{sender, roleId, faceId}));
        });
    }

    /// The set and the movement that the player sees at a point, such as "Star Cry".
    static std::string Playing(const Player& player, Point at)
    {
        // Hidden armatures are passed over, and an empty string means that nothing is playing at
        // the point. The cast is to a reference, so a child of another type would throw.
        for (const auto& child : player.panel->GetAnimateNode()->getChildren())
        {
            const auto& armature = dynamic_cast<const Engine::Armature&>(*child);
            if (armature.isVisible() && armature.getPosition() == at)
                return armature.getName() + " " + armature.getMovement();
        }
        return "";
    }

    bool Sees(const Player& player, Point at, const std::string& what, double maxSeconds = 3)
    {
        return StepUntil([&] { return Playing(player, at) == what; }, maxSeconds);
    }

    bool IsOpen() const { return alice->panel->GetPanel()->isVisible(); }

    // Optional because the players can be made only after the launch in Sit.
    std::optional<Player> alice;
    std::optional<Player> bob;
};

TEST_F(Emoticons, AFacePlaysOnceAtTheSendersSeatOnBothClients)
{
    Sit();
    Open();
    EXPECT_TRUE(FindText("Valid until: no limit"));
    TapFace(2);
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(Sees(*alice, ALICES_SEAT, "Star Cry"));
    EXPECT_TRUE(Sees(*bob, ALICES_SEAT, "Star Cry"));
    // Waits for the animation to end first, so that the next line can tell a second showing from
    // the first one still running.
    EXPECT_TRUE(Sees(*alice, ALICES_SEAT, ""));
    EXPECT_FALSE(Sees(*alice, ALICES_SEAT, "Star Cry")) << "the echo";
}

TEST_F(Emoticons, ABoughtSetIsDownloadedAndThenPlays)
{
    Sit();
    const auto coins = GetPortal().GetAccount(TestPortal::ALICE).money;
    Open();
    ChooseTab(EmoticonService::PAID_ROLE);
    EXPECT_TRUE(FindText("Valid until: not bought"));
    TapFace(1);
    // The date depends on the day of the test, so the comparison stops at the first digit of the
    // year.
    EXPECT_TRUE(AwaitBox().starts_with("Spend 500 coins\non the whole Chip set?\nValid until: 2"));
    SaveScreenshot("emoticon-offer-en");
    StepSeconds(1);
    ConfirmBox();
    StepSeconds(1);
    EXPECT_EQ(GetPortal().GetAccount(TestPortal::ALICE).money, coins - 500);

    // The first emoticon only fetches the animation, although no other has been played yet.
    ChooseTab(EmoticonService::PAID_ROLE);
    EXPECT_TRUE(FindTextContaining("Valid until: 2"));
    TapFace(1);
    StepSeconds(3);
    // The first tap has closed the panel, and the three seconds leave time for the download. This
    // second face is the one expected to play.
    Open();
    TapFace(3);
    EXPECT_TRUE(Sees(*alice, ALICES_SEAT, "Chip Angry"));
    EXPECT_TRUE(Sees(*bob, ALICES_SEAT, "Chip Angry"));

    Open();
    ChooseTab(EmoticonService::FREE_ROLE);
    TapFace(4);
    EXPECT_TRUE(Sees(*alice, ALICES_SEAT, "Star Wow"));
}

TEST_F(Emoticons, ALimitedSetNamesItsConditionAndAnExpiredOneIsOfferedAgain)
{
    shell.language = LANGUAGE_TRADITIONAL_CHINESE;
    const auto id = GetPortal().GetAccount(TestPortal::ALICE).id;
    GetPortal().With<EmoticonService>([&](EmoticonService& service) {
        // Alice is given the set, but its term ended in 2020, so the client treats it as one still
        // to be bought.
        service.GetRoles()[1].validUntil = {2020, 3, 4};
        service.Give(id, EmoticonService::PAID_ROLE);
    });
    Sit();
    Open();
    ChooseTab(EmoticonService::EARNED_ROLE);
    EXPECT_TRUE(FindText("Win an all-in即可取得"));
    TapFace(1);
    EXPECT_EQ(AwaitBox(), "Win an all-in\n可取得此限量貼圖喔！");
    StepSeconds(1);
    ConfirmBox();
    ChooseTab(EmoticonService::PAID_ROLE);
    TapFace(1);
    EXPECT_EQ(AwaitBox(), "確認以500遊戲幣\n購買整套Chip貼圖使用期限：2020/03/04");
    SaveScreenshot("emoticon-offer-cht");
}

TEST_F(Emoticons, OthersPlayInTurnPastUnknownFacesAndAFloodDislodgesAnUnknownSet)
{
    Sit();
    const auto bobsId = bob->client->GetAccountId();
    // Face 99 has no movement, so a lookup with an empty name is expected here and must not fail
    // the test.
    AllowMissing("movement \"\"");
    Receive(bobsId, 1, 99);
    Receive(bobsId, 1, 1);
    // This sender has no seat, so the face plays at the origin.
    Receive(12345, 1, 4);
    EXPECT_TRUE(Sees(*alice, BOBS_SEAT, "Star Smile"));
    EXPECT_TRUE(Sees(*alice, {0, 0}, "Star Wow"));

    Receive(bobsId, 77, 1);
    // Set 77 cannot play and holds up the thirty faces behind it, so the seat stays empty for four
    // seconds. The fifteenth is the only Angry one, as a mark in the queue.
    for (int waiting = 1; waiting <= 30; ++waiting)
        Receive(bobsId, 1, waiting == 15 ? 3 : 2);
    StepSeconds(4);
    EXPECT_EQ(Playing(*alice, BOBS_SEAT), "");
    // One more arrival makes the queue too long. The oldest entries go, the unknown set among
    // them, and play resumes at the marked fifteenth.
    Receive(bobsId, 1, 2);
    EXPECT_TRUE(Sees(*alice, BOBS_SEAT, "Star Angry", 1));

    // Cry faces are still waiting behind the Angry one; none may play after the queue is cleared.
    alice->panel->ClearAndHide();
    EXPECT_FALSE(Sees(*alice, BOBS_SEAT, "Star Cry", 4));
    EXPECT_FALSE(FindPicture("Emoticon_Icon_Normal.png"));
}

TEST_F(Emoticons, AHostileSetCodeStaysInTheCacheAndInItsFolderOfTheAddress)
{
    GetPortal().With<EmoticonService>([](EmoticonService& service) { service.GetRoles()[1].code = L"../x"; });
    AllowMissing("x.xml");
    Sit();
    Open();
    Receive(bob->client->GetAccountId(), EmoticonService::PAID_ROLE, 1);
    StepSeconds(1);

    const std::filesystem::path cached = EmoticonObjectEntry::FindCachedFile("../x.plist");
    // A file known to be cached under an ordinary name shows where the cache folder is.
    const std::filesystem::path cache =
        std::filesystem::path(EmoticonObjectEntry::FindCachedFile("Moon_Smile.png")).parent_path();
    ASSERT_FALSE(cached.empty());
    // Both sides are made canonical, since a ".." left in either path would make the comparison
    // meaningless.
    EXPECT_EQ(std::filesystem::canonical(cached).parent_path(), std::filesystem::canonical(cache));
    for (const auto& file : std::filesystem::directory_iterator(cache.parent_path()))
        EXPECT_FALSE(file.path().filename().string().starts_with("x")) << file;
    // The slash in the code is sent as %2F, so the code remains one segment of the address, first
    // as the folder and then in the file name. The file is asked for once.
    EXPECT_EQ(std::ranges::count(WebRequests(DOWNLOADS), "/rd2/Apple/com.zov.poker/EmoticonIcon/..%2Fx/..%2Fx.plist",
                                 &Portal::WebRequest::target),
              1);
}

TEST_F(Emoticons, ThePanelPagesAndClosesByItsButtonOrATapOutside)
{
    Sit();
    Open();
    // The first point lies on the panel and leaves it open; the second, higher up, is outside and
    // closes it.
    Tap(Point(900, 30));
    EXPECT_TRUE(IsOpen());
    Tap(Point(900, 400));
    EXPECT_FALSE(IsOpen());
    Open();
    Tap(FindPicture("Emoticon_Back_Normal.png"));
    EXPECT_FALSE(IsOpen());

    Open();
    // Dragging to the left turns to the next page, where face 6 is.
    Drag({900, 230}, {200, 230});
    StepSeconds(1);
    TapFace(6);
    EXPECT_TRUE(Sees(*alice, ALICES_SEAT, "Star Love"));
}

TEST_F(Emoticons, NothingShowsInAStoreReview)
{
    Sit();
    // Set after both have sat down, so the flag has to be looked at when a face arrives and not
    // just when the panel is made.
    UserPreferences::Instance().SetKeyAndValue(UserPreferences::IS_APPLE_TEST, true);
    Receive(bob->client->GetAccountId(), 1, 1);
    EXPECT_FALSE(Sees(*alice, BOBS_SEAT, "Star Smile", 1));
}

} // namespace
} // namespace KxMobile
