/*
 * Opens the friends list and the record page through the lobby's stage menu and checks their
 * order, pictures and handover. The friends live in a shared FacebookCross, which the tests fill
 * and which the page sorts, so the order on screen can be checked there too. Avatars come from the
 * portal's web side, where a test can override single addresses. The fixture itself is the record
 * page's delegate and counts how often it is asked to show.
 */
#include "Classes/Lobby/LobbyStage.h"
#include "Desktop/Portal/Web/Picture.h"
#include "Engine/Labels/TextHolder.h"
#include "KxMobile/Common/Facades/FacebookCross.h"
#include "KxMobile/Common/Web/WebSprite.h"
#include "KxMobile/Lobby/Friends/FriendsListView.h"
#include "KxMobile/Lobby/Record/RecordPage.h"
#include "KxMobile/Lobby/StageMenu/CommonStageMenu.h"
#include "KxMobile/UI/Frame/CommonUIMgr.h"
#include "Tests/Support/Game/GameFixture.h"

#include <gmock/gmock.h>

using namespace KxMobile;
using Portal::WebReply;
using testing::ElementsAre;

namespace
{
class PlayerPages : public Testing::GameFixture, public RecordPageDelegate
{
protected:
    void ShowRecordPage() override { ++recordsShown; }

    CommonStageMenu& Bar() const { return The<CommonStageMenu>(); }

    /// The lobby asks for neither page, so the test does.
    void OpenByIcon(const std::string& picture)
    {
        // Both functions are switched on before the menu is shown, and a frame runs before the
        // icon is looked for.
        EnterLobby();
        Bar().OpenFriendsFunction();
        Bar().OpenRecordPage(this);
        Bar().ShowStageMenu();
        Step();
        Tap(FindPicture(picture));
        StepSeconds(0.5);
    }
    void OpenFriends() { OpenByIcon("CommonUI_Friend_Normal.png"); }

    static void AddFriend(const std::string& name, int score, int money, int wins = 0)
    {
        // The id is "id" plus the name, which is why the picture of Ann is requested under
        // /social/idAnn/.
        FacebookCross::Instance().AddFacebookFriend("id" + name, score, money, name, "", wins);
    }

    // Gives the names in the order the shared list has at the moment, so a sort shows here without
    // a page.
    static std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (const FacebookFriend& known : FacebookCross::Instance().GetFriends())
            names.push_back(known.name);
        return names;
    }

    /// Before it is scaled, which tells the pictures apart.
    float PictureWidthOf(const std::string& name) const
    {
        // The name label and the picture are children of the same row, and the picture is found by
        // its tag, 128.
        return TheText(name).getParent()->getChildByTag(128)->getContentSize().width;
    }

    int recordsShown = 0;
};

TEST_F(PlayerPages, FriendsAreRankedAndScrollAndTheLobbyComesBack)
{
    // Score ranks first, then money: 王小明 leads with 8, and of the two with 5 points the one with
    // 1250000 comes before Cy with 100. The guests have negative scores, so Guest 5 with -5 ends
    // up eighth.
    AddFriend("Cy", 5, 100, 9);
    AddFriend("Bartholomew the Bold", 5, 1250000, 2);
    AddFriend("王小明", 8, 50, 2);
    for (int index = 1; index <= 5; ++index)
        AddFriend("Guest " + std::to_string(index), -index, 4200);
    OpenFriends();
    SaveScreenshot("friends");

    // A text counts as part of a friend's row when it has the same parent as the name, so a rank
    // found in another row does not pass.
    const auto rowHas = [this](const std::string& name, const std::string& text) {
        const Engine::Node* row = FindText(name) ? TheText(name).getParent() : nullptr;
        return !FindAll([&](Engine::Node& node) {
                    const auto* label = dynamic_cast<Engine::TextHolder*>(&node);
                    return label && node.getParent() == row && label->getString() == text;
                }).empty();
    };
    EXPECT_TRUE(rowHas("王小明", "1") && rowHas("Bartholomew the Bold", "2") && rowHas("Cy", "3") &&
                rowHas("Cy", "100"));
    Drag({480, 60}, {480, 500});
    StepSeconds(1);
    EXPECT_TRUE(rowHas("Guest 5", "8"));

    FriendsListView::SortingByWins();
    // Cy leads with 9 wins despite the lower score. The other two have 2 each, and 王小明 is expected
    // ahead.
    EXPECT_THAT((std::vector{Names()[0], Names()[1]}), ElementsAre("Cy", "王小明"));

    Tap({50, 590});
    EXPECT_FALSE(Find<FriendsListView>());
    EXPECT_EQ(Scene().getChildren().front()->getPositionY(), 0);
}

TEST_F(PlayerPages, APictureGoesToItsFriendAlthoughTheListIsSortedMeanwhile)
{
    screen = SCREEN_16_9;
    shell.language = LANGUAGE_TRADITIONAL_CHINESE;
    // The two pictures differ in size, 31 and 47, so that a mix-up would show in the widths.
    OverrideWeb("/social/idAnn/*", WebReply::Png(Portal::EmblemPng("Ann", 31, 31)));
    OverrideWeb("/social/idBea/*", WebReply::Png(Portal::EmblemPng("Bea", 47, 47)));
    OpenFriends();
    FriendsListView* page = Find<FriendsListView>();
    ASSERT_NE(page, nullptr);

    // No frame runs between the two showings, so the first download is still on its way.
    AddFriend("Ann", 1, 10);
    page->ShowObject();
    // Bea's higher score moves her above Ann while Ann's picture is loading, so a picture assigned
    // by row number would land on the wrong friend.
    AddFriend("Bea", 2, 20);
    page->ShowObject();
    StepSeconds(0.3);

    EXPECT_FLOAT_EQ(PictureWidthOf("Ann") / PictureWidthOf("Bea"), 31.0F / 47);
    // The second showing must not ask again for a picture that is already on its way.
    EXPECT_EQ(WebRequests("/social/idAnn/*").size(), 1U);
    SaveScreenshot("friends-wide");
}

TEST_F(PlayerPages, AFailedPictureLeavesTheDefaultAndAnIdIsNoPath)
{
    OverrideWeb("/social/idFailed/*", WebReply::Error());
    OverrideWeb("/social/idGarbled/*", WebReply::Text("no picture"));
    for (const char* name : {"Failed", "Garbled", "/../../Sly"})
        AddFriend(name, 0, 0);
    OpenFriends();

    // A width of 68 is that of the default picture, kept both when the request fails and when the
    // answer is no image. The 90 below shows that the third picture did load.
    EXPECT_EQ(PictureWidthOf("Failed"), 68);
    EXPECT_EQ(PictureWidthOf("Garbled"), 68);
    EXPECT_EQ(PictureWidthOf("/../../Sly"), 90);
    // The slashes in the id are escaped, so it stays a single segment of the address.
    EXPECT_EQ(WebRequests("/social/*").back().target, "/social/id%2F..%2F..%2FSly/picture?width=160&height=160");
    // The id must not steer where the picture is stored either: every PNG has to lie directly in
    // the cache folder.
    for (const auto& file : std::filesystem::recursive_directory_iterator(DataFolder()))
        EXPECT_TRUE(file.path().extension() != ".png" || file.path().parent_path() == shell.CacheFolder()) << file;
}

TEST_F(PlayerPages, TheRecordIconHandsOverToItsDelegateAndBlocksOtherPanelsUntilHidden)
{
    OpenByIcon("CommonUI_Record_Normal.png");
    EXPECT_EQ(recordsShown, 1);
    SaveScreenshot("record-icon");

    Tap(FindText("friends"));
    StepSeconds(0.3);
    EXPECT_FALSE(Find<FriendsListView>());
    Bar().HideRecordPage();
    StepSeconds(0.3);
    // The tap made while the record page was open is kept, so the list appears after the hiding
    // without a second tap.
    EXPECT_TRUE(Find<FriendsListView>());
}
} // namespace
