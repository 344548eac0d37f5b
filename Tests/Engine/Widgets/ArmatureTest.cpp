/*
 * Loads a small armature from a picture, a frame list and a description, plays its movements and
 * reads pixels back from the screen. The reported events are gathered as the movement's name with
 * the event's number.
 */
#include "Engine/Widgets/Armature.h"

#include "Tests/Support/Engine/EngineFixture.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace
{

constexpr Color4 WHITE{255, 255, 255, 255};
// With the armature at (400, 200) the body lies at (400, 300) and the paw 50 to its right. Both
// are 10 wide until the paw takes the large frame, 40 wide, at 0.15 seconds.
constexpr const char* CAT = R"(
    <bone name="body" frame="small" y="100"/>
    <bone name="paw" parent="body" frame="small" x="50"/>
    <movement name="Turn" seconds="0.2">
      <track bone="body"><key time="0"/><key time="0.2" rotation="180"/></track>
      <track bone="paw"><key time="0"/><key time="0.15" frame="large"/></track>
    </movement>
    <movement name="Idle" seconds="0.1" loop="true"/>)";

struct Armatures : Testing::EngineFixture
{
    std::string heard;

    Ref<Armature> Load(const std::string& content)
    {
        WritePicture("cat.png", 40, 40, WHITE);
        WriteFile("cat.plist", R"(<plist><dict><key>frames</key><dict>
            <key>small</key><dict><key>frame</key><string>{{0,0},{10,10}}</string></dict>
            <key>large</key><dict><key>frame</key><string>{{0,0},{40,40}}</string></dict></dict></dict></plist>)");
        WriteFile("cat.xml", "<armature name='Cat'>" + content + "</armature>");
        return Armature::create("Cat", "cat.png", "cat.plist", "cat.xml");
    }

    Armature* ShowCat()
    {
        Armature* const cat = Show(Load(CAT), {400, 200});
        cat->setMovementCallback([this](Armature*, Armature::Event event, const std::string& movement) {
            heard += movement + std::to_string(static_cast<int>(event)) + " ";
        });
        return cat;
    }
};

TEST_F(Armatures, BonesCarryTheirChildrenChangeFramesAndFadeTogether)
{
    Armature* const cat = ShowCat();
    cat->setSpeedScale(0.5F);
    ASSERT_TRUE(cat->play("Turn"));
    // At half speed 200 ms are 0.1 seconds of the movement: the body has turned by 90 degrees and
    // the paw hangs at (400, 250). It is still small, as 15 to the side there is no white.
    StepOneFrameOf(200);
    EXPECT_EQ(PixelAt({400, 250}), WHITE);
    EXPECT_NE(PixelAt({415, 250}), WHITE);

    // The full turn of 180 degrees puts the paw at (350, 300). The large frame covers x from 330
    // to 370, so 335 is white; the small one would start at 345.
    StepSeconds(1);
    EXPECT_EQ(PixelAt({335, 300}), WHITE);
    EXPECT_EQ(heard, "Turn0 Turn1 ");
    cat->setOpacity(0);
    EXPECT_EQ(PixelAt({335, 300}), PixelAt({10, 10}));
}

TEST_F(Armatures, LoopReportsEachRoundUntilItsCallbackRemovesIt)
{
    Armature* const cat = ShowCat();
    cat->play("Idle");
    EXPECT_FALSE(cat->play("Unknown"));
    // Rounds of 0.1 seconds end at 0.1 and 0.2, hence two reports. The unknown movement in between
    // changes nothing. The next round's callback removes the armature while it is still being
    // updated.
    StepSeconds(0.25);
    EXPECT_EQ(heard, "Idle0 Idle2 Idle2 ");

    cat->setMovementCallback([](Armature* self, Armature::Event, const std::string&) { self->removeFromParent(); });
    StepSeconds(0.1);
    EXPECT_EQ(Find<Armature>(), nullptr);
}

TEST_F(Armatures, BadDescriptionGivesNullAndOneLogLine)
{
    // These are no bone, broken XML, a bone that is its own parent, a position that is no number,
    // an unknown frame, a loop without a length, a key outside a track, and keys that go back in
    // time.
    for (const char* content :
         {"", "<bone", "<bone name='a' parent='a'/>", "<bone x='nan'/>", "<bone frame='absent'/>",
          "<bone/><movement loop='true'/>", "<bone/><key/>",
          "<bone/><movement seconds='1'><track><key time='1'/><key time='0'/></track></movement>"})
    {
        const std::size_t before = LogLines().size();
        EXPECT_EQ(Load(content), nullptr) << content;
        ASSERT_EQ(LogLines().size(), before + 1) << content;
        EXPECT_THAT(LogLines().back(), testing::HasSubstr("cat."));
    }
}

} // namespace
