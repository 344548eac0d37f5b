/*
 * Checks menus by tapping their buttons and reading the order of the words that the callbacks add
 * to calls. One test sets a priority menu against an ordinary one in the same place; the others
 * use a bar of three tabs, built by ShowTabs, for selection, layout and stepping.
 */
#include "Engine/Nodes/Sprite.h"
#include "KxMobile/UI/Menus/MenuNewItemSprite.h"
#include "KxMobile/UI/Menus/MenuTag.h"
#include "KxMobile/UI/Menus/MenuWithPriority.h"
#include "Tests/Support/Toolkit/ToolkitFixture.h"

#include <gmock/gmock.h>

namespace
{
using namespace Engine;
using namespace KxMobile;
using testing::ElementsAre;

class Menus : public Testing::ToolkitFixture
{
protected:
    // The callback keeps its own copy of the word, so a temporary string may be passed in.
    MenuItem::Callback Note(const std::string& word)
    {
        return [this, word](MenuItem*) { calls.push_back(word); };
    }

    MenuTag* ShowTabs()
    {
        for (int tag = 0; tag < 3; ++tag)
            tabs.push_back(MenuItemImageTag::create(picture, picture, tag, Note(std::to_string(tag))));
        MenuTag* bar = Show(MenuTag::create(tabs), {200, 300});
        bar->setAnchorPoint({0, 0});
        bar->alignItemsHorizontallyWithPadding(10);
        return bar;
    }

    std::string picture = PlainPicture(100, 40);
    MenuTag::Items tabs;
    std::vector<std::string> calls;
};

TEST_F(Menus, APopUpButtonWinsTheTouchAndClosesBeforeItsHandlerRuns)
{
    auto button = MenuNewItemSprite::create(Sprite::create(picture), nullptr, Note("handler"));
    button->setClose([this](MenuItem* sender) {
        calls.emplace_back("close");
        sender->getParent()->removeFromParent();
    });
    Show(MenuWithPriority::menuWithItems(-129, {button}), {200, 200});
    // Drops the test's own reference, so the close callback, by removing the menu, may release the
    // button in the middle of its tap. The handler must still run after that.
    button.reset();
    // Added later and in the same place, so the button above gets the touch through its priority
    // of -129.
    Show(Menu::create({MenuItemImage::create(picture, picture, Note("below"))}), {200, 200});

    Tap(Point(200, 200));
    EXPECT_THAT(calls, ElementsAre("close", "handler"));
}

TEST_F(Menus, ATabActsOnPressAndReleaseAndStaysSelected)
{
    MenuTag* bar = ShowTabs();
    Tap(tabs[0]);
    Tap(tabs[2]);
    // Each tap is reported twice, once for the press and once for the release.
    EXPECT_THAT(calls, ElementsAre("0", "0", "2", "2"));
    EXPECT_FALSE(tabs[0]->isSelected());
    EXPECT_TRUE(tabs[2]->isSelected());
    EXPECT_EQ(bar->getTagIndex(), 2);
    EXPECT_FALSE(MenuTag::create({}));
}

TEST_F(Menus, HiddenTabsTakeNoRoomAndAreSteppedOver)
{
    MenuTag* bar = ShowTabs();
    tabs[1]->setVisible(false);
    // Hiding a tab closes the gap without another call to align: tab 2 moves up to 100 + 10 = 110.
    EXPECT_EQ(tabs[2]->getPositionX(), 110);

    bar->NextItem();
    bar->NextItem();
    EXPECT_EQ(bar->getTagIndex(), 2);
    bar->setIsLoopMenu(true);
    bar->NextItem();
    EXPECT_EQ(bar->getTagIndex(), 0);
    EXPECT_TRUE(tabs[0]->isSelected());

    tabs[0]->setVisible(false);
    EXPECT_EQ(bar->GetFirstIndex(), 2);
    tabs[2]->setVisible(false);
    // With every tab hidden there is nothing to step to, so the search has to end and leave the
    // index as it was.
    bar->PrevItem();
    EXPECT_EQ(bar->getTagIndex(), 0);
}
} // namespace
