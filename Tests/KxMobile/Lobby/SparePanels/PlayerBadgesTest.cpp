/*
 * Checks what the player panel shows for a level, a title, diamonds and an avatar in its three
 * modes. Each test builds one panel on the running scene, calls its setters and then searches the
 * scene for the texts and pictures that should be there or be gone. Outline colours are read from
 * the render texture that an outlined label keeps as a child.
 */
#include "Engine/Core/Director.h"
#include "Engine/Nodes/ColorLayer.h"
#include "Engine/Nodes/RenderTexture.h"
#include "Engine/Nodes/Scene.h"
#include "Engine/Nodes/Sprite.h"
#include "KxMobile/Common/Web/WebSprite.h"
#include "KxMobile/Lobby/Player/UserInfoMenu.h"
#include "KxMobile/UI/Labels/LabelFX.h"
#include "Tests/Support/Game/GameFixture.h"

namespace
{

using namespace KxMobile;

class PlayerBadges : public Testing::GameFixture
{
protected:
    UserInfoMenu& Build(UserInfoMode mode)
    {
        LaunchWithoutStages();
        Show(Engine::ColorLayer::create({12, 61, 41, 255}));
        const auto menu = Engine::makeRef<UserInfoMenu>();
        Kx2::UserProfile profile;
        profile.accountId = 7;
        menu->Init(mode, false, {}, profile.accountId, profile);
        menu->SetNickname("Alice");
        menu->SetMoney("50,000");
        // The scene keeps the panel alive from here on, which the returned reference relies on
        // once the local handle is gone.
        Engine::Director::getInstance().getRunningScene()->addChild(menu);
        return *menu;
    }

    /// The colour of a shown outlined text's outline.
    Engine::Color3 OutlineOf(const std::string& text) const
    {
        // The cast also yields null when the text is not on screen, so a missing text gives a
        // default colour and not a crash.
        const auto* label = dynamic_cast<const LabelFX*>(FindText(text));
        if (!label || !label->getChildByTag(LabelFX::BORDER_TAG))
            return {};
        return static_cast<const Engine::RenderTexture*>(label->getChildByTag(LabelFX::BORDER_TAG))
            ->getSprite()
            ->getColor();
    }
};

TEST_F(PlayerBadges, LevelsAreNamedFromTheBuiltInListOrTheOwn)
{
    UserInfoMenu& menu = Build(UserInfoMode::FULL);
    // The built-in list has 19 names, for levels 0 to 18. The first ten count down, so level 5 is
    // "第5級", and from level 10 they count up, so level 12 is "三段".
    EXPECT_EQ(menu.GetLevelString(0), "第10級");
    EXPECT_EQ(menu.GetLevelString(10), "初段");
    EXPECT_EQ(menu.GetLevelString(18), "九段");
    EXPECT_EQ(menu.GetLevelString(19), "");
    EXPECT_EQ(menu.GetLevelString(-1), "");

    menu.setLevelString({"Novice", "Adept", "Master"});
    EXPECT_EQ(menu.getLevelString().size(), 3U);
    EXPECT_EQ(menu.GetLevelString(2), "Master");
    // An own list replaces the built-in one entirely: an index past its end gives an empty name,
    // not the built-in name for that level.
    EXPECT_EQ(menu.GetLevelString(3), "");
    menu.UpdateLevel(1);
    EXPECT_TRUE(FindText("Adept"));
}

TEST_F(PlayerBadges, TheBadgeShowsANameOrAPictureAndTheTitleItsKind)
{
    UserInfoMenu& menu = Build(UserInfoMode::FULL);
    menu.UpdateLevel(5);
    EXPECT_EQ(OutlineOf("第5級"), (Engine::Color3{17, 16, 14}));
    menu.UpdateLevel(12);
    EXPECT_FALSE(FindText("第5級"));
    EXPECT_EQ(OutlineOf("三段"), (Engine::Color3{159, 6, 2}));
    menu.UpdateLevelText(12);
    // The second call must replace the first text, not add another beside it.
    menu.UpdateLevelText(13);
    EXPECT_TRUE(FindText("LV13") && !FindText("LV12"));
    Step();
    SaveScreenshot("player_rank");

    // Level 20 lies past the named levels and shows a picture instead, so the name has to go.
    // Level 99 has neither, and must still clear the old picture.
    menu.UpdateLevel(20);
    EXPECT_TRUE(FindPicture("level_20.png") && !FindText("三段"));
    Step();
    SaveScreenshot("player_badge");
    menu.UpdateLevel(99);
    EXPECT_FALSE(FindPicture("level_20.png"));

    menu.SetTitleName("Champion", 1, "");
    ASSERT_TRUE(FindText("Champion"));
    EXPECT_EQ(TheText("Champion").getColor(), (Engine::Color3{0, 255, 0}));
    EXPECT_EQ(OutlineOf("Champion"), (Engine::Color3{0, 0, 0}));
    menu.SetTitleName("Champion", 3, "");
    EXPECT_EQ(TheText("Champion").getColor(), (Engine::Color3{255, 255, 0}));
    // An empty name leaves the title as it was, its colour included, although another kind is
    // passed.
    menu.SetTitleName("", 2, "");
    EXPECT_EQ(TheText("Champion").getColor(), (Engine::Color3{255, 255, 0}));
}

TEST_F(PlayerBadges, DiamondsShowOnlyInTheDiamondModeAndATextureReplacesTheAvatar)
{
    UserInfoMenu& menu = Build(UserInfoMode::DIAMONDS);
    menu.SetDiamond(345);
    EXPECT_TRUE(FindText("345"));
    menu.UpdateLevel(3);
    menu.UpdateLevelText(3);
    Step();
    SaveScreenshot("player_diamonds");

    const auto texture = Engine::Texture::createWithFile("FriendsList_IconDef.jpg");
    ASSERT_NE(texture, nullptr) << "FriendsList_IconDef.jpg is missing";
    menu.UpdateUserImage(texture);
    EXPECT_EQ(menu.GetUserImage()->getTexture(), texture.get());
    // The avatar must take over the new texture's size, or it would show the picture cropped or
    // stretched to the old one.
    EXPECT_EQ(menu.GetUserImage()->getContentSize(), texture->getContentSize());

    const auto loading = Engine::Sprite::create("AvatarLoading.png");
    menu.addChild(loading);
    // The local handle keeps the sprite alive after its removal, so its parent can still be asked
    // for.
    menu.RemoveAvatarLoading(loading.get());
    EXPECT_TRUE(menu.IsAvatarLoadingRemoved() && loading->getParent() == nullptr);
}

TEST_F(PlayerBadges, TheSimplePanelHasNoBadgeAndIgnoresDiamonds)
{
    UserInfoMenu& menu = Build(UserInfoMode::SIMPLE);
    // This mode has no place for either value, so both calls must pass without effect.
    menu.UpdateLevel(5);
    menu.SetDiamond(9);
    EXPECT_FALSE(FindText("第5級") || FindText("9"));
}

} // namespace
