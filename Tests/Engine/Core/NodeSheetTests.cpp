/*
 * Lays out one example of many node kinds on a single screen, saves the picture and checks that
 * each cell has something drawn in it. The constructor first writes its own pictures, fonts and
 * sheets, then sets the screen size from the test parameter. Exhibit hands out cells in the order
 * of the calls and records caption and centre in cells, which the test later walks to sample the
 * capture. The fixture is also the data source of the table view, so the scene must be emptied
 * before the fixture goes.
 */
#include "Canvas.h"

#include "Engine/Labels/BitmapLabel.h"
#include "Engine/Labels/CharMapLabel.h"
#include "Engine/Menus/Menu.h"
#include "Engine/Menus/MenuItemImage.h"
#include "Engine/Menus/MenuItemLabel.h"
#include "Engine/Menus/MenuItemSprite.h"
#include "Engine/Menus/MenuItemToggle.h"
#include "Engine/Nodes/ColorLayer.h"
#include "Engine/Nodes/MotionStreak.h"
#include "Engine/Nodes/ProgressTimer.h"
#include "Engine/Nodes/RenderTexture.h"
#include "Engine/Nodes/SpriteBatch.h"
#include "Engine/Widgets/Armature.h"
#include "Engine/Widgets/EditBox.h"
#include "Engine/Widgets/TableView.h"

#include <cmath>

namespace Engine
{
namespace
{

// Six cells of 160 fill the 960 width of the design, and the eighteen exhibits make three rows.
constexpr int COLUMNS = 6;
constexpr Size CELL{160, 175};
constexpr Color4 FELT{20, 70, 50, OPAQUE};
constexpr Color4 GOLD{240, 190, 60, OPAQUE};

// The alpha of a pixel is its depth inside the outline, held between 0 and 1, which smooths the
// edge. With side 42 and radius 12, a corner pixel is 11.5 past the straight part both ways, about
// 16.3 in all, so it is clear. With a radius of half the side the shape is a disc, as for side 100
// and radius 50.
Image RoundedSquare(int side, float radius, Color4 color)
{
    Image image(side, side);
    const float reach = static_cast<float>(side) / 2;
    // How far the centre of a pixel lies past the straight part of a side, or 0 along it. The 0.5
    // moves from the pixel's edge to its middle, which keeps the shape symmetrical.
    const auto beyondStraight = [&](int at) {
        return std::max(std::abs(static_cast<float>(at) + 0.5F - reach) - (reach - radius), 0.0F);
    };
    for (int index = 0; index < side * side; ++index)
    {
        const float inside = radius - std::hypot(beyondStraight(index % side), beyondStraight(index / side));
        image.setPixel(index % side, index / side,
                       withAlpha(color.rgb(), static_cast<std::uint8_t>(std::clamp(inside, 0.0F, 1.0F) * OPAQUE)));
    }
    return image;
}

/// Draws one of every kind of node, and leaves the picture among the screenshots to be looked at.
class NodeSheet : public Canvas, public testing::WithParamInterface<Size>, public TableViewDataSource
{
public:
    NodeSheet()
    {
        WritePicture("disc.png", RoundedSquare(100, 50, GOLD));
        WritePicture("panel.png", RoundedSquare(42, 12, {60, 110, 200, OPAQUE}));
        // Drawn before SetFrameSize, so the strip of digits does not depend on the screen under
        // test.
        WriteDigits();
        // Names the top right quarter of the disc "quarter", the frame both bones of the armature
        // use.
        WriteFile("disc.plist", "<plist><dict><key>frames</key><dict><key>quarter</key><dict><key>frame</key>"
                                "<string>{{50,0},{50,50}}</string></dict></dict></dict></plist>");
        WriteFile("fan.xml",
                  "<armature name='Fan'><bone name='a' frame='quarter' anchorX='0' anchorY='0'/>"
                  "<bone name='b' parent='a' frame='quarter' anchorX='0' anchorY='0' rotation='150'/></armature>");
        SetFrameSize(GetParam());
        // The ground all exhibits stand on. The test counts pixels that differ from this colour.
        Show(ColorLayer::create(FELT));
    }
    // The table view holds a pointer to this object as its data source, so the nodes are destroyed
    // while the object is still whole.
    ~NodeSheet() override { Scene().removeAllChildren(); }

    /// Puts the node in the middle of the next cell.
    template <typename T>
    T* Exhibit(const std::string& caption, const Ref<T>& node, Point offset = {})
    {
        // Taken before the cell is recorded, so the first exhibit gets index 0 and its centre at
        // (80, 511.25): half a cell across, and 0.45 of a cell down from 590.
        const auto index = static_cast<int>(cells.size());
        const Point centre = Point(0, 590) + CELL.pointAt({index % COLUMNS + 0.5, -(index / COLUMNS) - 0.45});
        cells.emplace_back(caption, centre);
        Show(Label::create(caption, "Helvetica", 15), centre - Point(0, 75));
        return Show(node, centre + offset);
    }

    void ExhibitPictures()
    {
        // The offset is minus half the size, because a layer is placed by its lower left corner
        // and not by its centre. The scroll view and table view below need the same.
        Exhibit("colour layer", ColorLayer::create({255, 0, 0, 128}, 100, 100), {-50, -50});
        Node* const sprite = Exhibit("sprite, turned", Sprite::create("quarters.png"));
        sprite->setScale(2);
        sprite->setRotation(20);
        Node* const batch = Exhibit("batch", SpriteBatch::create("panel.png"));
        for (int index = -1; index <= 1; ++index)
            batch->add(Sprite::create("panel.png"))->setPosition({index * 44, index * 20});
        Exhibit("nine-slice", NineSliceSprite::create("panel.png"))->setContentSize({140, 90});
        Exhibit("radial progress", ProgressTimer::create(Sprite::create("disc.png")))->setPercentage(70);
        ProgressTimer* const bar = Exhibit("bar progress", ProgressTimer::create(Sprite::create("disc.png")));
        bar->setType(ProgressTimer::Type::BAR);
        // With the midpoint at the left edge and change along x alone, the bar fills from left to
        // right.
        bar->setMidpoint({0, 0});
        bar->setBarChangeRate({1, 0});
        bar->setPercentage(70);
    }

    void ExhibitLabels()
    {
        Exhibit("label", Label::create("Raise 1,200\n德州撲克 扑克", "Helvetica-Bold", 22))->setColor(Colors::YELLOW);
        // Mixes words, Chinese text and a byte that is not valid UTF-8, so wrapping and the
        // replacement glyph both show.
        Exhibit("wrapped label", Label::create("Jumpy players quickly fold. 請選擇房間，開始遊戲。\xFF", "Helvetica",
                                               17, {140, 0}, TextAlignment::LEFT));
        Exhibit("bitmap font", BitmapLabel::create("2048", "digits.fnt"));
        // Cell sizes are in points while the strip is measured in pixels, so they are divided by
        // the content scale factor.
        Exhibit("character map",
                CharMapLabel::create("1379", "digits.png", DIGIT.width / Factor(), DIGIT.height / Factor(), '0'))
            ->setAnchorPoint({0.5, 0.5});

        const auto outlined = Label::create("All in 全押", "Helvetica-Bold", 26);
        RenderTexture* const page =
            Exhibit("render texture", RenderTexture::create(150, 60, RenderTexture::Resolution::SCREEN));
        // Stamps the label twelve times in red, at 30 degree steps on a circle of radius 2 round
        // the middle of the page, which makes an outline. The same label then turns white and
        // becomes a child of the page, drawn over its own stamps; the stamps keep their red since
        // they are already in the texture.
        page->begin();
        outlined->setColor(Colors::RED);
        for (int degrees = 0; degrees < 360; degrees += 30)
        {
            const float angle = toRadians(static_cast<float>(degrees));
            outlined->setPosition(Point(75, 30) + Point(std::sin(angle), std::cos(angle)) * 2);
            outlined->visit();
        }
        page->end();
        outlined->setColor(Colors::WHITE);
        page->add(outlined)->setPosition({});

        EditBox* const box = Exhibit("edit box", EditBox::create({140, 40}, NineSliceSprite::create("panel.png")));
        box->setText("player01");
    }

    void ExhibitControls()
    {
        // The toggle holds a sprite item, whose sprite is flipped both ways and tinted.
        const auto flipped = Sprite::create("quarters.png");
        flipped->setFlipX(true);
        flipped->setFlipY(true);
        flipped->setColor({255, 255, 120});
        Exhibit("menu", Menu::create({MenuItemImage::create("panel.png", ""),
                                      MenuItemToggle::create({MenuItemSprite::create(flipped, nullptr)}),
                                      MenuItemLabel::create(Label::create("OK", "Helvetica", 24))}))
            ->alignItemsHorizontallyWithPadding(8);
        Exhibit("scroll view", ScrollView::create({100, 70}, Sprite::create("disc.png")), {-50, -35});
        Exhibit("table view", TableView::create(this, {120, 100}), {-60, -50});
        Exhibit("armature", Armature::create("Fan", "disc.png", "disc.plist", "fan.xml"));
        Exhibit("half turn, at 60°", Sprite::create("disc.png"))->setCameraAngle(60);

        Node* const streak =
            Exhibit("motion streak", MotionStreak::create(0.6F, 1, 25, Colors::WHITE, "disc.png"), {-60, 0});
        // A streak is made of the places it has been, so it needs a step after each move. Over 31
        // frames it goes from 60 left of the centre to 60 right of it along a sine wave.
        for (int frame = 0; frame <= 30; ++frame)
        {
            // The centre comes from the last recorded cell, so no other exhibit may be added
            // between creating the streak and this loop.
            streak->setPosition(cells.back().second + Point(frame * 4 - 60, 30 * std::sin(frame / 5.0)));
            Step();
        }
    }

    // Nine rows of 40 make 360, well over the view's height of 100, so part of the table lies out
    // of sight.
    int numberOfCellsInTableView(TableView*) override { return 9; }
    Size cellSizeForTable(TableView*) override { return {120, 40}; }
    Ref<TableViewCell> tableCellAtIndex(TableView*, int index) override
    {
        auto cell = TableViewCell::create();
        // Four points lower than the row, which leaves a gap between rows.
        cell->add(ColorLayer::create({0, 0, 0, 160}, 120, 36));
        cell->add(Label::create("Row " + std::to_string(index), "Helvetica", 20))->setPosition(60, 18);
        return cell;
    }

    std::vector<std::pair<std::string, Point>> cells;

private:
    // Size of one digit's cell in the strip. The font text below repeats the same 28 and 48, so
    // they have to change together.
    static constexpr Size DIGIT{28, 48};

    static float Factor() { return Director::getInstance().getContentScaleFactor(); }

    // Draws the ten digits side by side and describes them as a bitmap font: digit 3, for example,
    // becomes char id 51 at x=84. The character map uses the same picture. The advance of 24 is
    // less than the cell's 28, so neighbouring cells overlap a little in the bitmap label.
    void WriteDigits()
    {
        const auto strip = RenderTexture::create(static_cast<int>(DIGIT.width) * 10, static_cast<int>(DIGIT.height));
        std::string font = "common lineHeight=48\npage file=\"digits.png\"\n";
        strip->begin();
        for (int digit = 0; digit < 10; ++digit)
        {
            const auto label = Label::create(std::to_string(digit), "Helvetica-Bold", 40);
            label->setPosition(DIGIT.pointAt({digit + 0.5, 0.5}));
            label->setColor(GOLD.rgb());
            label->visit();
            font += "char id=" + std::to_string('0' + digit) +
                    " x=" + std::to_string(digit * static_cast<int>(DIGIT.width)) +
                    " y=0 width=28 height=48 xadvance=24\n";
        }
        strip->end();
        // Read after end(), once drawing into the strip is finished.
        WritePicture("digits.png", strip->readImage());
        WriteFile("digits.fnt", font);
    }
};

TEST_P(NodeSheet, EveryKindOfNodeDrawsSomething)
{
    ExhibitPictures();
    ExhibitLabels();
    ExhibitControls();
    SaveScreenshot("NodeSheet" + std::to_string(static_cast<int>(GetParam().width)));

    // One capture serves all cells, so the screen is not drawn again for each sample.
    const Image capture = Capture();
    for (const auto& [caption, centre] : cells)
    {
        int marked = 0;
        // Samples 40 by 40 points at a spacing of 2, from 40 before the centre to 38 past it. The
        // caption is 75 below and cannot count as a mark. Of the 1600 samples more than 50 must
        // differ from the ground.
        for (int index = 0; index < 40 * 40; ++index)
            marked += PixelAt(capture, centre + Point(index % 40 - 20, index / 40 - 20) * 2) != FELT ? 1 : 0;
        EXPECT_GT(marked, 50) << caption;
    }
    EXPECT_THAT(LogLines(), testing::IsEmpty());
}

// The width goes into the name of the screenshot, so the two runs do not overwrite each other.
INSTANTIATE_TEST_SUITE_P(Screens, NodeSheet, testing::Values(Size(960, 640), Size(1920, 1080)));

} // namespace
} // namespace Engine
