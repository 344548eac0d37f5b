/*
 * Follows pictures from file to screen: telling the format, refusing damaged data, scaling, and
 * cutting named frames out of sheets. Most tests start from quarters.png, a 40 by 40 picture with
 * red, green, blue and white quarters, and read it back with Quarters, where a dot stands for
 * nothing drawn. Sheets are built as text by Sheet and Frame. Failures are judged in two ways, by
 * the null or false that comes back and by the exact list of lines in MissingAssets.
 */
#include "Canvas.h"

#include "Engine/Graphics/SpriteFrameCache.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Services/Files.h"
#include "Tests/Support/Foundation/Bytes.h"

namespace Engine
{
namespace
{
using testing::ElementsAre;
using testing::HasSubstr;

using Pictures = Canvas;

/// 8 x 8 pixels of (200, 40, 40).
std::string SmallJpeg()
{
    const auto bytes = Testing::FromHex(
        "FF D8 FF E0 00 10 4A 46 49 46 00 01 01 00 00 01 00 01 00 00 FF DB 00 43 00 03 02 02 03 02 02 03 03 03 03 04 "
        "03 03 04 05 08 05 05 04 04 05 0A 07 07 06 08 0C 0A 0C 0C 0B 0A 0B 0B 0D 0E 12 10 0D 0E 11 0E 0B 0B 10 16 10 "
        "11 13 14 15 15 15 0C 0F 17 18 16 14 18 12 14 15 14 FF DB 00 43 01 03 04 04 05 04 05 09 05 05 09 14 0D 0B 0D "
        "14 14 14 14 14 14 14 14 14 14 14 14 14 14 14 14 14 14 14 14 14 14 14 14 14 14 14 14 14 14 14 14 14 14 14 14 "
        "14 14 14 14 14 14 14 14 14 14 14 14 14 14 FF C0 00 11 08 00 08 00 08 03 01 11 00 02 11 01 03 11 01 FF C4 00 "
        "14 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 07 FF C4 00 14 10 01 00 00 00 00 00 00 00 00 00 00 00 "
        "00 00 00 00 00 FF C4 00 15 01 01 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 07 08 FF C4 00 14 11 01 00 00 "
        "00 00 00 00 00 00 00 00 00 00 00 00 00 00 FF DA 00 0C 03 01 00 02 11 03 11 00 3F 00 14 1B AD 57 FF D9");
    return {bytes.begin(), bytes.end()};
}

std::string Sheet(const std::string& frames)
{
    return "<plist><dict><key>frames</key><dict>" + frames + "</dict></dict></plist>";
}

// The extra text goes inside the frame's own dictionary, for keys such as rotated or offset.
std::string Frame(const std::string& name, const std::string& box, const std::string& more = {})
{
    return "<key>" + name + "</key><dict><key>frame</key><string>" + box + "</string>" + more + "</dict>";
}

TEST_F(Pictures, FormatIsToldByContent)
{
    // JPEG data under a .png name, so going by the extension would fail.
    WriteFile("photo.png", SmallJpeg());
    Show(Sprite::create("photo.png"), SPOT);
    EXPECT_THAT(PixelAt(SPOT), IsAbout(200, 40, 40));
}

// Both inputs start out already cut, the PNG by 16 bytes and the JPEG by one, so even the full
// length of each loop must be refused. Length 0 covers empty data.
TEST_F(Pictures, PictureCutShortAnywhereIsRefused)
{
    constexpr std::size_t PNG_TAIL = 16;
    const std::string png = *Files::read("quarters.png");
    for (const std::string& whole :
         {png.substr(0, png.size() - PNG_TAIL), SmallJpeg().substr(0, SmallJpeg().size() - 1)})
    {
        for (std::size_t length = 0; length <= whole.size(); ++length)
            EXPECT_FALSE(Texture::createWithData(asBytes(whole.substr(0, length)))) << length;
    }
}

TEST_F(Pictures, BadFileGivesNullAndOneLineThatNamesIt)
{
    const std::string png = *Files::read("quarters.png");
    WriteFile("cut.png", png.substr(0, png.size() / 2));
    // A sound file that is one pixel too wide, refused for its size and not for damage.
    WritePicture("huge.png", Image::MAX_SIDE + 1, 1, RED);
    for (const char* const name : {"absent.png", "cut.png", "huge.png"})
        EXPECT_FALSE(Sprite::create(name)) << name;
    // An unknown frame name is logged like a missing file.
    EXPECT_FALSE(Sprite::createWithSpriteFrameName("unknown"));
    EXPECT_THAT(MissingAssets(), ElementsAre(HasSubstr("absent.png"), HasSubstr("cut.png"), HasSubstr("huge.png"),
                                             HasSubstr("unknown")));
}

TEST_F(Pictures, DamageThatShowsOnlyInDecodingDrawsNothingAndIsLoggedOnce)
{
    std::string png = *Files::read("quarters.png");
    // Overwrites eight bytes just after the chunk's name with eight others, so the file keeps its
    // length and its header. The sprite can therefore be created, and the damage comes out when
    // the pixels are decoded.
    png.replace(png.find("IDAT") + 4, 8, "garbage!");
    WriteFile("rotten.png", png);
    Show(Sprite::create("rotten.png"), SPOT);
    EXPECT_EQ(Quarters(), "....");
    // The second draw must not try again and log a second line.
    EXPECT_EQ(Quarters(), "....");
    EXPECT_THAT(MissingAssets(), ElementsAre(HasSubstr("rotten.png")));
}

TEST_F(Pictures, SizeIsPixelsOverTheContentScaleFactor)
{
    // Set before the picture is loaded. Its 40 pixels become 20 points, so the edges lie 10 from
    // the centre: samples at 9 hit the picture and samples at 11 miss it.
    Director::getInstance().setContentScaleFactor(2);
    EXPECT_EQ(Show(Sprite::create("quarters.png"), SPOT)->getContentSize(), Size(20, 20));
    EXPECT_EQ(Quarters(9), "RGBW");
    EXPECT_EQ(Quarters(11), "....");
}

TEST_F(Pictures, SheetFramesMayBeTrimmedOrRotatedAndOutliveTheCaches)
{
    // "turned" is stored on its side, so drawing turns it back a quarter counterclockwise and RGBW
    // becomes GWRB. "trimmed" keeps just the green quarter of a 40 by 40 original, and its offset
    // of (-10, -10) puts that at the lower left, since y points up.
    WriteFile("quarters.plist",
              Sheet(Frame("turned", "{{0,0},{40,40}}", "<key>rotated</key><true/>") +
                    Frame("trimmed", "{{20,0},{20,20}}",
                          "<key>offset</key><string>{-10,-10}</string><key>sourceSize</key><string>{40,40}</string>")));
    // Taken before the sheet is loaded, so the last check can show that no texture was left
    // behind.
    const std::size_t textures = Texture::getLiveCount();
    SpriteFrameCache& cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache.addSpriteFramesWithFile("quarters.plist"));
    Sprite* const sprite = Show(Sprite::createWithSpriteFrameName("turned"), SPOT);
    {
        const Ref<SpriteFrame> trimmed = cache.getSpriteFrameByName("trimmed");
        // The local Ref keeps "trimmed" in use. "turned" is dropped although the sprite shows it,
        // so showing a frame does not count as holding it.
        cache.removeUnusedSpriteFrames();
        EXPECT_EQ(cache.getSpriteFrameByName("turned"), nullptr);
        // The sheet is partly cached at this point, and loading it again must bring back the
        // missing frame.
        ASSERT_TRUE(cache.addSpriteFramesWithFile("quarters.plist"));
        EXPECT_NE(cache.getSpriteFrameByName("turned"), nullptr);
        cache.removeSpriteFramesFromFile("quarters.plist");
        // Both caches have now let go, so the sprite draws on from what it holds itself.
        TextureCache::getInstance().removeAllTextures();

        EXPECT_EQ(Quarters(), "GWRB");
        // The sprite has to keep what it needs from the frame, because the local Ref ends with
        // this block.
        sprite->setDisplayFrame(trimmed);
    }
    EXPECT_EQ(sprite->getContentSize(), Size(40, 40));
    EXPECT_EQ(Quarters(), "..G.");
    sprite->removeFromParent();
    EXPECT_EQ(Texture::getLiveCount(), textures);
}

TEST_F(Pictures, DamagedSheetAddsNoFrames)
{
    // The second box lacks its height. The sheet is taken whole or not at all, so the good frame
    // before it must not remain in the cache either.
    WriteFile("bad.plist", Sheet(Frame("good", "{{0,0},{4,4}}") + Frame("bad", "{{0,0},{4}}")));
    SpriteFrameCache& cache = SpriteFrameCache::getInstance();
    // The picture is named here because there is no bad.png to go with the sheet, which leaves the
    // broken box as the reason for the failure.
    EXPECT_FALSE(cache.addSpriteFramesWithFile("bad.plist", "quarters.png"));
    EXPECT_FALSE(cache.addSpriteFramesWithFile("absent.plist"));
    // Asking the cache for an unknown name gives null without a log line, as the list below shows.
    EXPECT_EQ(cache.getSpriteFrameByName("good"), nullptr);
    EXPECT_THAT(MissingAssets(), ElementsAre(HasSubstr("bad.plist"), HasSubstr("absent.plist")));
}

} // namespace
} // namespace Engine
