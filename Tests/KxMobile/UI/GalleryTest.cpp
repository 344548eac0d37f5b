/*
 * Builds the widgets from the real art on screens of several shapes, saves screenshots and checks
 * that backgrounds reach the edges. The Put functions each fill a region of one crowded scene,
 * placed by fractions of the visible screen so that the layout holds on each shape. Nodes shown
 * later are drawn over earlier ones, so a test shows its backdrop first. Black is the clear
 * colour, and a black pixel at the edge therefore means that nothing was drawn there.
 */
#include "Engine/Graphics/SpriteFrameCache.h"
#include "KxMobile/UI/Actions/CommonAction.h"
#include "KxMobile/UI/Broadcast/BroadcastMgr.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Frame/CommonUIMenu.h"
#include "KxMobile/UI/Frame/CommonUIView.h"
#include "KxMobile/UI/Labels/CountDownLabel.h"
#include "KxMobile/UI/Labels/LabelFX.h"
#include "KxMobile/UI/Labels/LabelShadow.h"
#include "KxMobile/UI/Labels/LabelTTFLineSpaced.h"
#include "KxMobile/UI/Labels/RollNumber.h"
#include "KxMobile/UI/Menus/MenuNewItemSprite.h"
#include "KxMobile/UI/Menus/MenuTag.h"
#include "KxMobile/UI/Menus/TextButton.h"
#include "KxMobile/UI/Overlays/LoadingView.h"
#include "KxMobile/UI/Overlays/MaskLayer.h"
#include "KxMobile/UI/Overlays/SwitchLayer.h"
#include "KxMobile/UI/Scrolling/Carousel.h"
#include "KxMobile/UI/Scrolling/ScrollLayer.h"
#include "KxMobile/UI/Scrolling/ScrollPanel.h"
#include "KxMobile/UI/Sprites/AnimationSprite.h"
#include "KxMobile/UI/Sprites/AnimationSpriteFrames.h"
#include "KxMobile/UI/Sprites/AreaSpriteAction.h"
#include "KxMobile/UI/Sprites/BatchSpriteCreater.h"
#include "KxMobile/UI/Sprites/ChangeSpriteColor.h"
#include "Samples.h"
#include "Tests/Support/Toolkit/ToolkitFixture.h"

#include <gmock/gmock.h>

namespace
{
using namespace Engine;
using namespace KxMobile;

constexpr char FONT[] = "Helvetica-Bold";

/// Builds the widgets from the real art on each shape of screen, and saves screenshots to look at.
class Gallery : public Testing::ToolkitFixture, public testing::WithParamInterface<Size>
{
protected:
    // The screen size has to reach the base class before anything is shown, since positions are
    // worked out from the visible screen.
    Gallery() : ToolkitFixture(GetParam()) {}

    template <typename T>
    T* Put(const Ref<T>& node, double x, double y)
    {
        return Show(node, DisplayFix::Percent({x, y}));
    }

    void Shoot(const std::string& name)
    {
        // Twenty frames let the labels, animations and layouts get going before the picture is
        // taken.
        Step(20);
        // The width in the name keeps the screens of one test from overwriting each other's
        // picture.
        SaveScreenshot("Toolkit" + name + std::to_string(static_cast<int>(GetParam().width)));
        const Image screen = Capture();
        // The last pixel lies at width - 1 and height - 1. Two opposite corners are enough to
        // notice a background that is too small or out of place.
        for (const Point corner : {Point(0, 0), Point(screen.getWidth() - 1, screen.getHeight() - 1)})
            EXPECT_NE(screen.getPixel(static_cast<int>(corner.x), static_cast<int>(corner.y)).rgb(), Colors::BLACK);
    }

    void PutLabels()
    {
        auto* outlined =
            Put(LabelFX::create("", {}, TextAlignment::LEFT, FONT, 30, Colors::WHITE, 2, {120, 20, 20}), 0.02, 0.58);
        outlined->setAnchorPoint({0, 1});
        // The label is created empty and given its text afterwards, so the picture shows whether
        // the outline follows a later change of text.
        outlined->setString("Outline 外框");
        Put(LabelShadow::Create("Shadow", {}, TextAlignment::LEFT, FONT, 30, Colors::YELLOW, {}, {2, -2}), 0.3, 0.54);
        Put(CountDownLabel::create("KxMobileSmallNumber.fnt"), 0.47, 0.54)->Start({1, 2, 3});
        // The field's background goes in before the money label at the same place, otherwise it
        // would cover the number.
        Put(LabelFX::CreateSmoothTextFieldBg({150, 44}), 0.65, 0.54);
        auto* money = Put(Label::create("", FONT, 24), 0.65, 0.54);
        money->setColor(Colors::BLACK);
        auto* roll = Show(RollNumber::create());
        // The rolling number draws through the label it is given, so Init comes before the number
        // is set. DirectSetNumber shows the value at once, which keeps the screenshot the same on
        // each run.
        roll->Init(money);
        roll->SetThousandsSeparators(true);
        roll->DirectSetNumber(-1234567);
        Put(LabelTTFLineSpaced::createNodeWithIndent("1. 每位玩家先拿到兩張底牌，再依序下注。", FONT, 20, 28, 190, 20),
            0.76, 0.54);
    }

    void PutLists()
    {
        // The view is 300 wide and a cell is 100, so three of the nine cells are in sight and the
        // rest lie to the right.
        auto* list = Show(BaseTableView::create({300, 90}, BaseTableView::Direction::HORIZONTAL, 0));
        list->SetTablePosition(DisplayFix::Percent({0.18, 0.38}));
        list->SetDotMenuImg(PlainPicture(10, 10, {90, 90, 90, 255}), PlainPicture(10, 10));
        list->SetDotMenuPosition(nullptr, DisplayFix::Percent({0.18, 0.28}));
        for (int i = 1; i <= 9; ++i)
            list->AddCell(makeRef<Samples::Cell>(Size(100, 90), std::to_string(i)));
        // The cells are added first and laid out together by this call.
        list->Refresh();

        std::string help;
        // Five rounds of three lines, one of them blank, make 15 lines. At 20 points they need at
        // least 300, more than the panel's 220, so there is something to scroll.
        for (int i = 0; i < 5; ++i)
            help += "Each player is dealt two cards, face down.\n\n德州撲克\n";
        WriteFile("Help.txt", help);
        Put(ScrollPanel::CreateTextPanelWithFile(Folder() / "Help.txt", FONT, 20, Colors::WHITE, {260, 220},
                                                 {0, 0, 0, 140}),
            0.37, 0.04);
    }

    void PutButtons()
    {
        // Each call makes a new button, because the three looks need separate items with their own
        // state.
        const auto button = [&] {
            return TextButton::itemWithText("OK", PlainPicture(80, 36, {40, 110, 190, 255}), {}, FONT, 18, 1,
                                            Colors::WHITE, {}, false, 255);
        };
        const std::vector<Ref<MenuItem>> looks{button(), button(), button()};
        // The states are set by hand, without a touch, so that one picture shows the button
        // normal, pressed and disabled.
        looks[1]->selected();
        looks[2]->setEnabled(false);
        Put(Menu::create(looks), 0.18, 0.2)->alignItemsHorizontallyWithPadding(10);

        MenuTag::Items tabs;
        for (int tag = 0; tag < 3; ++tag)
            tabs.push_back(MenuItemImageTag::create("CommonUI_Back_Normal.png", "CommonUI_Back_Selected.png", tag, {}));
        Put(MenuTag::create(tabs), 0.18, 0.08)->AlignItems();
        // The middle tab is put into its selected look directly, so the normal and selected
        // pictures stand side by side.
        tabs[1]->selected();
    }

    void PutEffects()
    {
        // The frames must be in the cache before sprites are created by frame name below.
        SpriteFrameCache::getInstance().addSpriteFramesWithFile("Loading.plist");
        std::vector<Ref<Node>> cards;
        for (const std::string number : {"1", "2", "3", "4", "5"})
            cards.emplace_back(Sprite::createWithSpriteFrameName("LoadingIcon_0" + number + ".png"));
        Put(Carousel::CarouselCircleWithLayer(cards, 100, 20), 0.83, 0.12);
        Put(makeRef<AreaSpriteAction>(PlainPicture(8, 8), Size(90, 70), 1), 0.9, 0.32)
            ->RunBlinkActionWithHeartShape(0.5F);
        Put(BatchSpriteCreater::GetMirrorSprite("CommonUI_Back_Normal.png", 0.1F), 0.75, 0.33);
    }

    void PutPagedList()
    {
        auto* list = Show(BaseTableView::create({200, 240}, BaseTableView::Direction::VERTICAL, 0));
        list->SetTablePosition(DisplayFix::Percent({0.12, 0.2}));
        // A page holds 240 / 60 = 4 rows, so the ten rows make three pages and the last one has
        // just two. That shows how a partly filled page is laid out.
        list->EnablePaged(true);
        list->SetDotMenuImg(PlainPicture(10, 10, {90, 90, 90, 255}), PlainPicture(10, 10));
        list->SetDotMenuPosition(nullptr, DisplayFix::Percent({0.12, 0.16}));
        for (int i = 1; i <= 10; ++i)
            list->AddCell(makeRef<Samples::Cell>(Size(200, 60), "Row " + std::to_string(i)));
        list->Refresh();
    }

    void PutPages()
    {
        std::vector<Ref<Layer>> pages;
        for (const char* text : {"Page 1", "第二頁"})
        {
            const auto page = Layer::create();
            AddAt(page.get(), ColorLayer::create({20, 60, 40, 230}, 330, 110), {});
            AddAt(page.get(), Label::create(text, FONT, 26), {165, 55});
            pages.push_back(page);
        }
        // The overlap of 630 leaves 960 - 630 = 330 between pages, the width of a page's plate, so
        // both pages are seen next to each other.
        auto* scroll = Show(ScrollLayer::layerWithLayers(pages, 630));
        scroll->setPosition(DisplayFix::Percent({0.27, 0.38}));
    }

    void PutPictures()
    {
        auto* frames = Put(AnimationSpriteFrames::create(), 0.6, 0.7);
        // The sheet is loaded before its frames are picked by pattern: %02d with 1 to 5 gives
        // LoadingIcon_01.png to LoadingIcon_05.png.
        frames->LoadSpriteFramesWithFile("Loading.plist", "Loading.png");
        frames->AddSpriteFrames("LoadingIcon_%02d.png", 1, 5);
        frames->PlayAnimation(AnimationSpriteFrames::PLAY_MODE::FRAME_BY_FRAME, 4, {}, {0.5, 0.5}, 0, true, 0, false);

        auto* sprite = Show(AnimationSprite::create());
        for (const char* name : {"LoadingIcon_03.png", "LoadingIcon_04.png"})
            sprite->AddImageFrameWithPlist(name, "Loading.plist", DisplayFix::Percent({0.75, 0.7}));
        sprite->StartAnimationForever();

        Put(ChangeSpriteColor::CreateGraySprite("CommonUI_Back_Normal.png", 1), 0.87, 0.7);
        Put(ChangeSpriteColor::CreateAddColorSprite("CommonUI_Back_Normal.png", 90, -40, -40), 0.95, 0.7);

        std::vector<Node*> swapped;
        // These sprites find their frames through the cache, which PutPictures does not fill by
        // name itself but through the loads of Loading.plist above. The list holds plain pointers,
        // as the scene keeps the sprites alive.
        for (const std::string number : {"1", "2", "5"})
            swapped.push_back(Show(Sprite::createWithSpriteFrameName("LoadingIcon_0" + number + ".png")));
        const Point corner = DisplayFix::Percent({0.45, 0.08});
        CommonAction::RunScaleSwapWithDirection(CommonAction::ACTION_DIRECTION::LEFT, {corner, {220, 140}}, 0.4F, 1,
                                                swapped);

        // The callback is empty, since the item is here to be looked at and not pressed.
        const auto press =
            MenuNewItemSprite::create(Sprite::create("CommonUI_Back_Normal.png"),
                                      Sprite::create("CommonUI_Back_Selected.png"), MenuItem::Callback());
        Put(Menu::create({press}), 0.82, 0.22);
    }

    Samples::Host host;
};

TEST_P(Gallery, Widgets)
{
    // The backdrop comes first, so that it lies under the widgets and fills the corners that Shoot
    // looks at.
    Put(LoadPicture("LoadingBg.jpg"), 0.5, 0.5);
    auto* row = Show(CommonUIMgr::CreateCommonUIMgr(host));
    // The first entry is spelled as std::pair to fix the element type for the braced ones. The
    // numbers give a badge with one digit, one above the limit of 99, and zero.
    for (const auto& [name, badge] : {std::pair("Mail", 7), {"限時優惠", 250}, {"Scratch Card", 0}})
    {
        const auto panel = makeRef<Samples::Panel>(name);
        row->AddObjectToMgr(panel);
        panel->UpdateCommonUIObjectNumber(badge);
    }
    // The row is laid out after the panels and their numbers are in place.
    row->UpdateCommonUIViewDefault();
    PutLabels();
    PutLists();
    PutButtons();
    PutEffects();
    Shoot("Widgets");

    // The message has a line break and two sentences, and it is shown over the scene already
    // photographed.
    Show(makeRef<BroadcastMgr>(nullptr))->AddMessage("系統訊息：\n今晚十二點維護。請提早離桌");
    Shoot("Broadcast");
}

TEST_P(Gallery, Layers)
{
    BatchSpriteCreater::GetTileBackground(Show(Node::create()), "Mail_Bg_Texture.png");
    auto* row = Show(CommonUIMgr::CreateCommonUIMgr(host));
    // The menu needs a delegate, but no page is opened here, so both answers do nothing. It is a
    // local object handed over by address and must live as long as the menu may call it.
    struct NoPages : CommonUIMenuDelegate
    {
        void ShowCommonUIPage(CommonUIMenuTag) override {}
        void HideCommonUIPage(CommonUIMenuTag) override {}
    } pages;
    const auto wheel = CommonUIMenu::create(&pages, "STRING_COMMON_REFILL_WHEEL", CommonUIMenuTag::REFILL_WHEEL,
                                            "CommonUI_Refill_Normal.png", "CommonUI_Refill_Selected.png");
    row->AddObjectToMgr(wheel);
    row->UpdateCommonUIViewDefault();
    PutPagedList();
    PutPages();
    PutPictures();
    Shoot("Layers");

    auto* mask = Show(MaskLayer::CreateMaskLayer());
    // The row is named as an exception, so the picture shows the icons standing out from the mask.
    mask->AddNodeToNotBlockArea(row);
    Shoot("Mask");

    // A minimal page: Create is where a SwitchLayer gets its content, and the pieces go in through
    // addChildDynamicLayer so that they belong to the part that slides.
    struct Page : SwitchLayer
    {
        Page() : SwitchLayer("Page") {}
        void Create() override
        {
            const Point centre = DisplayFix::Center();
            const auto plate = ColorLayer::create({10, 40, 25, 235}, 600, 300);
            // The plate is placed by its lower left corner, so half of its 600 x 300 is taken off
            // to centre it. The title is placed by its middle and is added later to lie on top.
            plate->setPosition(centre - Point(300, 150));
            addChildDynamicLayer(plate);
            const auto title = Label::create("A page has slid in 新頁面", FONT, 30);
            title->setPosition(centre);
            addChildDynamicLayer(title);
        }
    };
    auto* page = Show(makeRef<Page>());
    page->RunShow();
    // Half a second lets the page slide in. The picture is saved directly, without the frames and
    // the corner check of Shoot.
    StepSeconds(0.5);
    SaveScreenshot("ToolkitSwitch" + std::to_string(static_cast<int>(GetParam().width)));
}

TEST_P(Gallery, Loading)
{
    const auto loading = makeRef<LoadingView>();
    // The view is not passed to Show; it puts itself on the screen. No backdrop lies behind it, so
    // it has to fill the corners alone.
    loading->Loading();
    Shoot("Loading");
    // The first look is taken down before the second begins. AlphaLoading lets the scene show
    // through, hence the picture placed behind it.
    loading->UnLoading();

    Put(LoadPicture("LoadingBg.jpg"), 0.5, 0.5);
    loading->AlphaLoading();
    Shoot("AlphaLoading");
}

/// The pictures that lie behind whole screens, alone on screens of each shape.
class Backdrop : public Testing::ToolkitFixture, public testing::WithParamInterface<Size>
{
protected:
    Backdrop() : ToolkitFixture(GetParam()) {}

    /// The points of the screen's edge that the clear colour still shows through.
    std::vector<std::string> Uncovered()
    {
        Step(2);
        const Image screen = Capture();
        const int right = screen.getWidth() - 1;
        const int top = screen.getHeight() - 1;
        std::vector<std::string> uncovered;
        // The points are the four corners and the middles of the four sides. A picture that is too
        // narrow or too low leaves at least one of them black.
        for (const auto& [x, y] : {std::pair(0, 0),
                                   {right / 2, 0},
                                   {right, 0},
                                   {0, top / 2},
                                   {right, top / 2},
                                   {0, top},
                                   {right / 2, top},
                                   {right, top}})
        {
            if (screen.getPixel(x, y).rgb() == Colors::BLACK)
                uncovered.push_back(std::to_string(x) + "," + std::to_string(y));
        }
        return uncovered;
    }
};

TEST_P(Backdrop, CoversTheScreen)
{
    for (const char* picture : {"LoadingBg.jpg", "LobbyBg.png", "RegisterBg.png"})
    {
        auto* backdrop = Show(LoadPicture(picture), DisplayFix::Center());
        EXPECT_THAT(Uncovered(), testing::IsEmpty()) << picture;
        // Each picture is removed before the next is shown, otherwise it would hide the gaps of
        // its successor.
        backdrop->removeFromParent();
    }
}

TEST_P(Backdrop, TheTopBannerSpansTheWidth)
{
    Show(CommonUIView::CreateCommonUIView());
    Step(2);
    const Image screen = Capture();
    // The points lie one or two units inside the visible edge, because a point exactly on it could
    // fall outside the captured image.
    for (const Point edge :
         {DisplayFix::LeftTop() + Point(1, -2), DisplayFix::Top() - Point(0, 2), DisplayFix::RightTop() - Point(1, 2)})
        EXPECT_NE(PixelAt(screen, edge).rgb(), Colors::BLACK) << edge.x;
}

// The shapes are 4:3, 3:2 and 16:9, which crop or widen the design differently.
INSTANTIATE_TEST_SUITE_P(Shapes, Backdrop, testing::Values(Size(1024, 768), Size(960, 640), Size(1280, 720)),
                         [](const auto& screen) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so the size is joined with an x, as in 1024x768.
                             return std::to_string(static_cast<int>(screen.param.width)) + "x" +
                                    std::to_string(static_cast<int>(screen.param.height));
                         });

INSTANTIATE_TEST_SUITE_P(Screens, Gallery, testing::Values(Size(960, 640), Size(1280, 720)),
                         [](const auto& screen) { return screen.index == 0 ? "Standard" : "Wide"; });
} // namespace
