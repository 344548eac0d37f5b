/*
 * Generates pictures, sheets, fonts, armatures and string tables with the art kit, then loads them
 * through the game's own engine classes. Both sides share one temporary folder, so what a test
 * draws is what the game finds. Catalogs on the same output also share its record of names, which
 * is how a clash between two features is noticed.
 */
#include "Kit/Kit.h"

#include "Engine/Graphics/SpriteFrameCache.h"
#include "Engine/Labels/BitmapLabel.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Services/Files.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/UI/Sprites/AnimationCreater.h"
#include "Tests/Support/Toolkit/ToolkitFixture.h"

#include <gmock/gmock.h>

namespace
{
// The colour is captured by value, so the drawing stays valid after this function has returned.
Art::Drawing Filled(unsigned rgb)
{
    return [rgb](Art::Canvas& canvas) { canvas.Fill(canvas.Bounds(), Art::Rgb(rgb)); };
}

/// What the generator writes, read back by the game.
class Catalog : public Testing::ToolkitFixture
{
protected:
    Catalog() { Engine::Files::setResourceFolder(Folder()); }

    // The output must be declared before the catalog, which is constructed from it.
    Art::Output output{Folder()};
    Art::Catalog art{output, "First"};
};

TEST_F(Catalog, ANameDefinedTwiceNamesBothFeatures)
{
    Art::Catalog other(output, "Second");
    art.Picture("A.png", {2, 2}, Filled(0));
    art.SystemInfo({{"KEY", "a", "b", "c"}});
    // The same key in the other string table is no clash, so this line must not throw.
    other.Localizable({{"KEY", "a", "b", "c"}});

    const auto clash = testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("by First and by Second"));
    EXPECT_THAT([&] { other.Picture("A.png", {2, 2}, Filled(0)); }, clash);
    EXPECT_THAT([&] { other.SystemInfo({{"KEY", "a", "b", "c"}}); }, clash);
}

TEST_F(Catalog, StringsKeepMarkupAndLineBreaksInEveryLanguage)
{
    art.SystemInfo({{"KEY", "a < b & \"c\"\nd", "繁", "简"}});
    art.Localizable({{"KEY", "of the other table", "另", "另"}});
    // The tables have to be written before the game can look anything up.
    output.WriteStringTables();

    KxMobile::MultiLanguage texts;
    EXPECT_EQ(texts.LocalizedStringFromTable("KEY", "SystemInfo"), "a < b & \"c\"\nd");
    // The same MultiLanguage object has already answered in English, so it must follow a change of
    // language instead of keeping its first table.
    java.Answer("GetLanguageWithJava", KxMobile::LANGUAGE_SIMPLIFIED_CHINESE);
    EXPECT_EQ(texts.LocalizedStringFromTable("KEY", "SystemInfo"), "简");
}

TEST_F(Catalog, EveryFrameOfASheetComesBackWhole)
{
    // Twelve is the highest count these formulas allow: the colour 20 * 12 = 240 still fits in the
    // blue byte, and the last frame is 46 by 12. Each frame has its own size and colour, so a
    // mix-up shows.
    constexpr int FRAMES = 12;
    art.Sheet("Many", [](Art::Gallery& sheet) {
        for (int i = 1; i <= FRAMES; ++i)
            sheet.Picture(Art::Numbered("F%d.png", i), {10 + 3 * i, 60 - 4 * i}, Filled(static_cast<unsigned>(20 * i)));
    });

    ASSERT_TRUE(Engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Many.plist"));
    for (int i = 1; i <= FRAMES; ++i)
    {
        // The previous frame is removed, or its pixels could be taken for those of the next one.
        Scene().removeAllChildren();
        const auto box =
            Show(Engine::Sprite::createWithSpriteFrameName(Art::Numbered("F%d.png", i)), {100, 100})->getBoundingBox();
        EXPECT_EQ(box.size, Engine::Size(10 + 3 * i, 60 - 4 * i));
        const auto screen = Capture();
        // Two points just inside opposite corners show that the frame is neither cut off nor
        // shifted within the sheet.
        EXPECT_EQ(PixelAt(screen, box.origin + Engine::Point(2, 2)).b, 20 * i);
        EXPECT_EQ(PixelAt(screen, {box.getMaxX() - 2, box.getMaxY() - 2}).b, 20 * i);
    }
}

TEST_F(Catalog, ABitmapFontSetsTextAtItsNaturalWidth)
{
    art.BitmapFont("Digits", {.size = 30});
    const auto label = Engine::BitmapLabel::create("1,234", "Digits.fnt");
    ASSERT_TRUE(label);
    // The one-pixel canvas serves only to measure the text. The tolerance of 6 covers all five
    // characters together.
    EXPECT_NEAR(label->getContentSize().width, Art::Canvas({1, 1}).TextWidth("1,234", {.size = 30}), 6);
}

TEST_F(Catalog, AnArmaturePlaysAtHalfSpeedAndItsNameCannotLeaveTheFolder)
{
    const Art::Skeleton cat{{{"paw", {.frame = "Paw.png"}}},
                            {{"Wave", 1, {{"paw", {{0, {.x = 0}}, {1, {.x = 100}}}}}}}};
    const auto frames = [](Art::Gallery& sheet) { sheet.Picture("Paw.png", {8, 8}, Filled(0)); };
    art.Armature("Cat", cat, frames);
    // This file creates the folder Inner, so the path Inner/../Cat would lead to a real armature.
    // Its refusal below therefore comes from the name, not from a missing folder.
    art.File("Inner/Other", "");
    SetFrameSize(WIDE_SCREEN);

    auto* armature = Show(KxMobile::AnimationCreater::GetArmature("Cat"));
    ASSERT_TRUE(armature->play("Wave"));
    StepSeconds(1);
    // The paw moves from 0 to 100 between the two keys. At half speed, one second brings it to 50.
    EXPECT_NEAR(armature->getBone("paw")->getPositionX(), 50, 1);
    EXPECT_NEAR(armature->getScale(), 1.185, 0.001);
    EXPECT_EQ(armature->getScale(), Engine::Director::getInstance().getContentScaleFactor());

    EXPECT_FALSE(KxMobile::AnimationCreater::GetArmature("Inner/../Cat"));
    EXPECT_EQ(LogLines().back(), "Can't find armature resource.");
}
} // namespace
