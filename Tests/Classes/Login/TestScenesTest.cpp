/*
 * Walks through the test scenes of the login stage and checks that each shows its component with
 * sample values and hides the login screen. A table pairs the scenes with a condition, and one
 * loop shows them in turn on the same stage. So a scene also has to clear away the one before it.
 */
#include "Classes/Login/LoginStage.h"
#include "Classes/Play/Component/Components.h"
#include "Classes/ResourceNames/StagePictures.h"
#include "Classes/ResourceNames/TablePictures.h"
#include "LoginFixture.h"

#include <algorithm>

using namespace Engine;
using namespace ResourceNames;

namespace
{

class TestScenes : public Testing::LoginFixture
{
protected:
    std::size_t CountPictures(const std::string& name) const
    {
        // The search visits nodes of different types; the cast gives null for those that are not
        // sprites, and they are left out.
        return FindAll([&](Node& node) {
                   const auto* sprite = dynamic_cast<Sprite*>(&node);
                   return sprite && sprite->getPictureName() == name;
               })
            .size();
    }

    std::size_t CountChips() const
    {
        std::size_t count = 0;
        for (const char* chip : CHIP_PICTURES)
            count += CountPictures(chip);
        return count;
    }
};

// The fixture also fails the test for any picture or text that a scene misses.
TEST_F(TestScenes, EachShowsItsComponentFilledAndAloneOverTheTable)
{
    struct Case
    {
        LoginTestScene scene;
        const char* name;
        /// The component is on screen, with the sample values in it.
        std::function<bool()> isFilled;
    };
    // The conditions look up their nodes when they are called, after the scene is shown, so the
    // table can be built before any scene exists. Dealer buttons must match the seat count
    // exactly, while for chips the count is a lower limit, as a stack may have several.
    const std::vector<Case> cases{
        {LoginTestScene::PLAYER_INFO, "player-info",
         [this] { return Find<SVPlayerInfo>() && FindTextContaining("Sample"); }},
        {LoginTestScene::EXCHANGE_WINDOW, "exchange-window",
         [this] { return Find<ExchangeInterface>() && FindTextContaining("= 100 "); }},
        {LoginTestScene::BLINDS, "blinds",
         [this] { return Find<BlindMgr>() && CountPictures(PIC_DEALER_BUTTON) == SEAT_COUNT; }},
        {LoginTestScene::CHIPS, "chips", [this] { return Find<ChipController>() && CountChips() >= SEAT_COUNT; }},
        {LoginTestScene::RESULTS, "results",
         [this] {
             return Find<ResultMgr>() && FindPicture(KxMobile::LocalizedPicture("ResultFlush.png")) &&
                    FindPicture(PIC_RESULT_WINNER);
         }},
        {LoginTestScene::RAISE_BAR, "raise-bar",
         [this] {
             // The bar may be missing, so the pointer is tested before its panel is asked for.
             const auto* bar = Find<RaiseBar>();
             return bar && bar->GetPanel() == RaiseBar::Panel::BETTING &&
                    FindPicture(KxMobile::LocalizedPicture(BUTTON_CALL.normal)) && FindText("500");
         }},
    };

    ReachLoginScreen();
    auto* stage = Find<LoginStage>();
    ASSERT_NE(stage, nullptr);
    const std::string loginButton = KxMobile::LocalizedPicture(PIC_LOGIN_NORMAL);
    // The button has to be visible now, or its absence in the scenes below would prove nothing.
    ASSERT_TRUE(FindPicture(loginButton));

    for (const Case& each : cases)
    {
        // Adds the scene's name to any failure in this round of the loop.
        SCOPED_TRACE(each.name);
        stage->ShowTestScene(each.scene);
        // Long enough for every component's opening movement.
        StepSeconds(2);
        EXPECT_TRUE(each.isFilled());
        EXPECT_FALSE(FindPicture(loginButton)) << "The login screen shows through";
        SaveScreenshot("login-test-scene-" + std::string(each.name));
    }

    // The raise bar was the last scene of the table, so going back to the chips must remove it.
    // Scenes are shown inside the login stage and do not change the stage kind.
    stage->ShowTestScene(LoginTestScene::CHIPS);
    EXPECT_FALSE(Find<RaiseBar>()) << "The scene before stays";
    EXPECT_EQ(theApp().GetCurrentStageKind(), KxMobile::STAGE_LOGIN);
}

} // namespace
