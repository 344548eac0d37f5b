/*
 * Checks text by the pixels it leaves as well as by the sizes it reports. Print draws a label
 * alone into a texture of its own size and InkOf finds the box round the visible pixels, so glyph
 * weight, alignment and wrapping can be measured without stored pictures. Other tests put the
 * label on the screen at SPOT and read single pixels, or the four quarters round it in the order
 * top left, top right, bottom left, bottom right.
 */
#include "Canvas.h"

#include "Engine/Graphics/GlDevice.h"
#include "Engine/Labels/BitmapLabel.h"
#include "Engine/Labels/CharMapLabel.h"
#include "Engine/Labels/Font.h"
#include "Engine/Labels/FontLibrary.h"
#include "Engine/Labels/Label.h"
#include "Engine/Labels/TextLayout.h"
#include "Engine/Nodes/RenderTexture.h"

namespace Engine
{
namespace
{
using testing::ElementsAre;
using testing::HasSubstr;

class Labels : public Canvas
{
public:
    /// The label alone, drawn into a picture of its size.
    static Image Print(const Ref<Label>& label)
    {
        const Size size = label->getContentSize();
        const auto page = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
        // Moves the label itself. A test that also looks at it on the screen has to do so before
        // printing it.
        label->setPosition(size.getCenter());
        page->begin();
        label->visit();
        page->end();
        return page->readImage();
    }

    /// The box round what is drawn, from the top left.
    static Rect InkOf(const Image& image)
    {
        // Left and top start at the far edges and right and bottom at zero, so the first inked
        // pixel sets all four. Without ink the width and height come out negative, which fails an
        // expectation that they exceed something.
        int left = image.getWidth();
        int top = image.getHeight();
        int right = 0;
        int bottom = 0;
        for (int y = 0; y < image.getHeight(); ++y)
        {
            for (int x = 0; x < image.getWidth(); ++x)
            {
                // Faint edge pixels are left out, so smoothing does not widen the box.
                if (image.getPixel(x, y).a <= OPAQUE / 2)
                    continue;
                left = std::min(left, x);
                top = std::min(top, y);
                // Right and bottom lie one past the last inked pixel, so one pixel gives a width
                // of 1.
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
        }
        return {left, top, right - left, bottom - top};
    }
};

TEST_F(Labels, ChineseGlyphIsDrawnInTheLabelsColour)
{
    Label* const label = Show(Label::create("一", "Helvetica-Bold", 100), SPOT);
    label->setColor(Colors::RED);
    // The height is the line height, 1.2 times the font size, and not the height of the ink.
    EXPECT_EQ(label->getContentSize(), Size(100, 120));
    EXPECT_EQ(PixelAt(SPOT + Point(30, 3)), RED);
    const Rect stroke = InkOf(Print(label));
    EXPECT_GT(stroke.size.width, 85);
    EXPECT_LT(stroke.size.height, 20);
    // The bold stroke must be thicker than the regular one, so the font name does choose the
    // weight.
    EXPECT_GT(stroke.size.height, InkOf(Print(Label::create("一", "Helvetica", 100))).size.height);
}

TEST_F(Labels, AlignmentPlacesTheTextInItsBox)
{
    const auto centreOfInk = [](TextAlignment across, VerticalAlignment down) {
        return InkOf(Print(Label::create("口", "Helvetica", 20, {200, 100}, across, down))).getCenter();
    };
    // At size 20 the character takes a cell of 20 by 24. Its centre is therefore at (10, 12) in
    // the top left corner and at (200 - 10, 100 - 12) in the bottom right.
    EXPECT_LT(centreOfInk(TextAlignment::LEFT, VerticalAlignment::TOP).getDistance({10, 12}), 2);
    EXPECT_LT(centreOfInk(TextAlignment::CENTER, VerticalAlignment::CENTER).getDistance({100, 50}), 2);
    EXPECT_LT(centreOfInk(TextAlignment::RIGHT, VerticalAlignment::BOTTOM).getDistance({190, 88}), 2);
}

TEST_F(Labels, LinesBreakBetweenWordsAndChineseCharacters)
{
    // The width is given in multiples of the font size, and 0 means no limit.
    const auto lines = [](const std::string& text, float ems) {
        std::vector<std::u32string> result;
        for (const TextLine& line : breakIntoLines(text, *FontLibrary::getInstance().getFont("Helvetica"), ems))
            result.push_back(line.characters);
        return result;
    };
    EXPECT_THAT(lines("all in or fold", 3.9F), ElementsAre(U"all in or", U"fold"));
    EXPECT_THAT(lines("0000000", 2), ElementsAre(U"000", U"000", U"0"));
    // Four characters would fit, but the full stop may not begin a line, so the character before
    // it moves down with it.
    EXPECT_THAT(lines("德州撲克。牌", 4), ElementsAre(U"德州撲", U"克。牌"));
    // A width too small for a single character still takes one on each line, so the breaking
    // always moves forward.
    EXPECT_THAT(lines("德州", 0.1F), ElementsAre(U"德", U"州"));
    // A carriage return with its newline counts as one break, empty lines are kept, and so are
    // spaces at the start of a line.
    EXPECT_THAT(lines("a\r\n\n  b", 0), ElementsAre(U"a", U"", U"  b"));
}

TEST_F(Labels, WidthWrapsAndHeightDropsWholeLines)
{
    // A width of 45 holds two characters of 20, so five need three lines of 24, which makes 72.
    EXPECT_EQ(Label::create("口口口口口", "Helvetica", 20, {45, 0})->getContentSize(), Size(45, 72));
    // Two lines take 48 and a third would end at 72, past the height of 60, so it is left out
    // whole and not cut through.
    EXPECT_LE(InkOf(Print(Label::create("口口口口口", "Helvetica", 20, {45, 60}))).getMaxY(), 48);
}

TEST_F(Labels, InvalidUtf8DrawsAReplacementGlyph)
{
    EXPECT_GT(InkOf(Print(Label::create("\xFF", "Helvetica", 40))).size.width, 10);
}

TEST_F(Labels, OnlyAChangedTextThatIsShownIsUploaded)
{
    // A reference to the running counter, while the next line takes a copy to compare with.
    const std::size_t& uploads = GlDevice::getInstance().getStatistics().textureUploads;
    const std::size_t before = uploads;
    Label* const label = Show(Label::create("1", "Helvetica", 20), SPOT);
    for (const char* const text : {"2", "3", "4"})
    {
        label->setString(text);
        Step();
    }
    // The first frame draws "4" and uploads once; "1", "2" and "3" were replaced before they were
    // drawn. Setting the same text again, or a colour, needs no new upload.
    Director::getInstance().drawFrame();
    label->setString("4");
    label->setColor(Colors::RED);
    Director::getInstance().drawFrame();
    EXPECT_EQ(uploads, before + 1);
}

TEST_F(Labels, TextIsAsSharpAsTheScreenAndKeepsItsSize)
{
    const Size size = Label::create("Raise", "Helvetica", 20)->getContentSize();
    SetFrameSize({1920, 1080});
    // Created after the change of frame size: the texture has twice the pixels each way, while the
    // size in points stays as it was.
    const auto label = Label::create("Raise", "Helvetica", 20);
    EXPECT_EQ(label->getContentSize(), size);
    EXPECT_EQ(label->getTexture()->getContentSizeInPixels(), size * 2);
}

TEST_F(Labels, BadFontsGiveNothingAndOneLineEach)
{
    WriteFile("bad.ttf", "not a font");
    WriteFile("bad.fnt", "common lineHeight=\nchar id");
    FontLibrary::getInstance().setFiles("bad.ttf");
    Label* const label = Show(Label::create("a", "Helvetica-Bold", 20), SPOT);
    // Makes the label try the bad font again, which must not add a second line to the log.
    label->setString("b");
    EXPECT_EQ(label->getContentSize(), Size());
    EXPECT_FALSE(BitmapLabel::create("1", "bad.fnt"));
    EXPECT_THAT(MissingAssets(), ElementsAre(HasSubstr("bad.ttf"), HasSubstr("bad.fnt")));
}

// The '?' has no entry in the font and takes no room, so 紅, code 32005, starts at 20. Its yoffset
// of 20 puts the red cell in the lower half, which gives white at the top left and red at the
// bottom right.
TEST_F(Labels, BitmapFontPlacesItsGlyphs)
{
    WriteFile("quarters.fnt", "common lineHeight=40 base=40\r\npage id=0 file=\"quarters.png\"\r\n"
                              "char id=119 x=20 y=20 width=20 height=20 xoffset=0 yoffset=0 xadvance=20\r\n"
                              "char id=32005 x=0 y=0 width=20 height=20 xoffset=0 yoffset=20 xadvance=20\r\n");
    EXPECT_EQ(Show(BitmapLabel::create("w?紅", "quarters.fnt"), SPOT)->getContentSize(), Size(40, 40));
    EXPECT_EQ(Quarters(), "W..R");
}

// Cells are counted from '0' along the rows of the picture: 0 red, 1 green, 2 blue, 3 white. In
// "43," the '4' lies past the last cell and the comma before the first, so both stay blank but
// keep their width, making 60.
TEST_F(Labels, CharacterMapCutsCellsAndLeavesGapsForTheRest)
{
    CharMapLabel* const label = Show(CharMapLabel::create("21", "quarters.png", 20, 20, '0'), SPOT - Point(20, 0));
    EXPECT_EQ(Quarters(), "BG..");
    label->setString("43,");
    EXPECT_EQ(Quarters(), ".W..");
    EXPECT_EQ(label->getContentSize(), Size(60, 20));
}

} // namespace
} // namespace Engine
