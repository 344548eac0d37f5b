// The game with an empty art folder: no picture, sound, bitmap font or string table of its own. Every screen goes on
// without what it lacks, and a whole visit is played: the login, each page of the lobby, a seat, a hand and the way
// back to the lobby.
//
// A button without its picture has no size, so it is pressed as a tap would press it, and found by its place among
// the buttons of its screen rather than by its picture.

#include "Classes/GameApp.h"
#include "Classes/Lobby/Pages/MainPage.h"
#include "Classes/Lobby/Pages/ThemePage.h"
#include "Classes/Lobby/ThemeList.h"
#include "Classes/Play/Component/Betting/ExchangeInterface.h"
#include "Engine/Menus/MenuItem.h"
#include "Engine/Widgets/TableView.h"
#include "Engine/Widgets/TableViewCell.h"
#include "KxMobile/Common/Login/LoginView.h"
#include "KxMobile/Lobby/Player/UserInfoMenu.h"
#include "KxMobile/Lobby/StageMenu/CommonStageMenu.h"
#include "KxMobile/UI/Frame/CommonUIObject.h"
#include "KxMobile/UI/Frame/CommonUIView.h"
#include "Tests/Support/Table/TableFixture.h"

#include <gmock/gmock.h>

namespace
{

using KxMobile::CommonStageMenu;
using KxMobile::STAGE_LOBBY;
using KxMobile::STAGE_PLAY;
using KxMobile::UserInfoMenu;
using Portal::TestPortal;

constexpr std::uint32_t BRING_IN = 40;
/// Long enough for a page to slide in, or for a panel to load what it shows.
constexpr double PAGE_SECONDS = 1.5;
/// The order of the main page's cards.
constexpr std::size_t ROOMS_CARD = 0;
constexpr std::size_t CONTESTS_CARD = 2;
/// The player's panel's buttons: the panel itself, logging out, and the picture.
constexpr std::size_t LOGOUT_BUTTON = 1;

class WithoutArt : public Testing::TableFixture
{
protected:
    WithoutArt()
    {
        LeaveOutTheArt();
        SeatCallingBots({1, 3});
    }

    [[nodiscard]] static bool IsUnder(const Engine::Node& node, const Engine::Node& screen)
    {
        for (const Engine::Node* above = &node; above; above = above->getParent())
        {
            if (above == &screen)
                return true;
        }
        return false;
    }

    /// The buttons under the node that may be pressed, in the order in which they were added.
    [[nodiscard]] std::vector<Engine::MenuItem*> ButtonsOf(Engine::Node& screen) const
    {
        std::vector<Engine::MenuItem*> buttons;
        for (Engine::Node* node : FindAll([](Engine::Node& each) { return dynamic_cast<Engine::MenuItem*>(&each); }))
        {
            auto* button = static_cast<Engine::MenuItem*>(node);
            if (IsUnder(*button, screen) && button->isEnabled())
                buttons.push_back(button);
        }
        return buttons;
    }

    /// Presses the button as a tap on it would, and waits for what it opens to come in. Without its picture the
    /// button has no size, and the buttons of a row are laid out on top of one another, so it cannot be tapped.
    void Press(Engine::MenuItem* button)
    {
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getContentSize(), Engine::Size()) << "A button without its picture is given no size";
        button->activate();
        StepSeconds(PAGE_SECONDS);
    }

    /// Whether one of the lobby's pages is open.
    [[nodiscard]] bool IsPageShown() const
    {
        return !FindAll([](Engine::Node& node) {
                    const auto* page = dynamic_cast<CommonUIObject*>(&node);
                    return page && page->IsObjectShow();
                }).empty();
    }

    /// Closes whatever a button of the lobby opened: its boxes, and then its pages by the back key.
    void CloseWhatOpened()
    {
        for (int box = 0; Box() && box < 3; ++box)
        {
            Press(Box()->GetCancelButton() ? Box()->GetCancelButton() : Box()->GetConfirmButton());
        }
        for (int page = 0; IsPageShown() && page < 3; ++page)
        {
            PressBackKey();
            StepSeconds(PAGE_SECONDS);
        }
        EXPECT_FALSE(IsPageShown()) << "A page stays open";
        EXPECT_FALSE(Box()) << "A box stays: " << Box()->GetText();
    }
};

TEST_F(WithoutArt, PlaysFromTheLoginThroughTheLobbyToAHandAndBack)
{
    // The login.
    ASSERT_NO_FATAL_FAILURE(ReachLoginScreen());
    const auto& login = The<KxMobile::LoginView>();
    Type(login.GetAccountTextField(), TestPortal::ALICE);
    Type(login.GetPasswordTextField(), TestPortal::PASSWORD);
    Press(login.GetLoginButton());
    ASSERT_TRUE(StepUntilStage(STAGE_LOBBY)) << "Not signed in";
    ASSERT_NO_FATAL_FAILURE(AwaitLobby());
    SaveScreenshot("without-art-lobby");

    // Each page that the menu bar opens, one at a time.
    const std::size_t icons = ButtonsOf(The<CommonUIView>()).size();
    ASSERT_GT(icons, 0U);
    for (std::size_t icon = 0; icon < icons; ++icon)
    {
        SCOPED_TRACE("icon " + std::to_string(icon));
        ASSERT_NO_FATAL_FAILURE(Press(ButtonsOf(The<CommonUIView>()).at(icon)));
        EXPECT_TRUE(IsPageShown()) << "The icon opened no page";
        SaveScreenshot("without-art-page-" + std::to_string(icon));
        ASSERT_NO_FATAL_FAILURE(CloseWhatOpened());
    }

    // And what the lobby's other buttons open: the player's panel, the settings, the activities. Logging out is not
    // among them.
    const std::size_t buttons = ButtonsOf(The<CommonStageMenu>()).size();
    for (std::size_t index = 0; index < buttons; ++index)
    {
        SCOPED_TRACE("button " + std::to_string(index));
        Engine::MenuItem* button = ButtonsOf(The<CommonStageMenu>()).at(index);
        if (button == ButtonsOf(The<UserInfoMenu>()).at(LOGOUT_BUTTON))
            continue;
        ASSERT_NO_FATAL_FAILURE(Press(button));
        SaveScreenshot("without-art-button-" + std::to_string(index));
        ASSERT_NO_FATAL_FAILURE(CloseWhatOpened());
    }
    ASSERT_EQ(theApp().GetCurrentStageKind(), STAGE_LOBBY);

    // The contests, and the rooms, from the main page's cards.
    ASSERT_NO_FATAL_FAILURE(Press(ButtonsOf(The<MainPage>()).at(CONTESTS_CARD)));
    SaveScreenshot("without-art-contests");
    PressBackKey();
    StepSeconds(PAGE_SECONDS);
    ASSERT_NO_FATAL_FAILURE(Press(ButtonsOf(The<MainPage>()).at(ROOMS_CARD)));
    ThemePage& rooms = The<ThemePage>();
    ASSERT_TRUE(StepUntil([&] { return rooms.getPositionX() == 0 && rooms.getNumberOfRunningActions() == 0; }));

    // A seat. Without the string tables every room reads the same; the first that the money admits to is the one.
    const auto firstRoom = FindAll([&](Engine::Node& node) {
        const auto* cell = dynamic_cast<const Engine::TableViewCell*>(&node);
        return cell && cell->getTableIndex() == 0 && IsUnder(*cell, rooms);
    });
    ASSERT_EQ(firstRoom.size(), 1U) << "No room is listed";
    SaveScreenshot("without-art-rooms");
    const Engine::Size cell = static_cast<Engine::TableViewDataSource&>(rooms).cellSizeForTable(nullptr);
    Tap(firstRoom.front()->convertToWorldSpace(cell.getCenter()));
    ASSERT_TRUE(StepUntil([this] { return Find<ExchangeInterface>() != nullptr; })) << "No exchange window opened";
    StepSeconds(PAGE_SECONDS);
    auto& exchange = The<ExchangeInterface>();
    exchange.SetExchangeMoney(BRING_IN);
    ASSERT_NO_FATAL_FAILURE(Press(ButtonsOf(exchange).at(0)));
    ASSERT_TRUE(StepUntilStage(STAGE_PLAY)) << "No seat was given";
    SaveScreenshot("without-art-table");

    // A hand, in which her turns run out and the dealer acts for her.
    EXPECT_TRUE(FinishHand([this] { ASSERT_TRUE(StepUntil([this] { return !IsIn(PlayStage::PLAY_SV_MY_TURN); })); }));

    // Back to the lobby.
    PressBackKey();
    ASSERT_NE(AwaitBox(), "") << "Leaving asks first";
    Press(Box()->GetConfirmButton());
    ASSERT_TRUE(StepUntilStage(STAGE_LOBBY)) << "The table was not left";
    ASSERT_NO_FATAL_FAILURE(AwaitLobby());

    EXPECT_THAT(MissingAssets(), testing::Contains("Missing or damaged picture: CommonUI_Banner_Top.png"))
        << "The log names each missing picture";
}

} // namespace
