// The slot machine's parts, and how they move.

#include "Engine/Actions/Actions.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Labels/Label.h"
#include "Engine/Menus/MenuItemImage.h"
#include "Engine/Nodes/ColorLayer.h"
#include "Engine/Services/Log.h"
#include "KxMobile/Lobby/ResourceNames/PokerServices.h"
#include "KxMobile/Lobby/Slot/PokerSlot.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/Platform/ResourceNames/Fonts.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Labels/RollNumber.h"
#include "KxMobile/UI/Menus/MenuWithPriority.h"
#include "KxMobile/UI/Placement.h"
#include "KxMobile/UI/Sprites/AnimationSpriteFrames.h"
#include "KxMobile/UI/Sprites/Picture.h"
#include "Vaskor/Text/FillTemplate.h"

using namespace Engine;
using namespace ResourceNames;

namespace KxMobile
{

namespace
{

// Points of the background's artwork.
constexpr Point COUNTER_POINT{161, 93};
constexpr Point ROD_POINT{165, 117};
constexpr Point TIP_POINT{5, 253};
constexpr Point ROD_TIP_POINT{15, 87};
constexpr Point BAR_ANIMATION_POINT{81, -2};
constexpr Point BAR_POINT{35, 9};
constexpr Point BAR_MARK_POINT{169, 9};
constexpr Point BOX_POINT{38, 21};
constexpr Point AWARD_POINT{91, 58};
constexpr Point LABEL_POINT{94, 61};
constexpr Point TOP_LEFT{0, 1};

// Design pixels.
constexpr Size DIGIT_SIZE{22, 34};
constexpr Size MACHINE_SIZE{195, 140};
constexpr Size CHART_BUTTON_SIZE{190, 50};
constexpr Size ROD_STRIP_FRAME{114, 100};
constexpr float LABEL_FONT_SIZE = 21;

constexpr int JACKPOT_DIGITS = 6;
constexpr float JACKPOT_ROLL_SECONDS = 60;
constexpr float TIP_SECONDS = 5;
constexpr float TIP2_SECONDS = 3;
constexpr float TIP_FADE_SECONDS = 1;

// Symbols count from 0 while the frames in a sheet count from 1, so code that picks a symbol's
// frame adds 1. Symbols 0 to 8 are frames 1 to 9.
constexpr int SYMBOL_COUNT = 9;
constexpr int RESTING_SYMBOL = 3;
constexpr int BLUR_FRAME_COUNT = 8;
// Multiplied by the reel's position from 1, so the three reels start or stop after 0.3, 0.6 and
// 0.9 seconds.
constexpr float REEL_STAGGER_SECONDS = 0.3F;
constexpr int AWARD_FRAME_COUNT = 9;
constexpr int BAR_FRAME_COUNT = 9;
// Nine frames played five times are 45 frames, which at the 30 per second used in AnimeBarScale
// last 1.5 seconds.
constexpr int BAR_ROUNDS = 5;
/// How much of the bar the mark covers, by diamond level.
constexpr std::array BAR_MARK_SCALES{1.0F, 0.6F, 0.3F, 0.0F};
constexpr float BAR_FILL_SECONDS = 0.7F;

constexpr Color4 CHART_SHADE{0, 0, 0, 178};
/// Tags, and z orders too.
constexpr int CHART_SHADE_TAG = 20200000;
constexpr int CHART_MENU_TAG = 20200001;

/// The numbered frames of one sheet.
struct Film
{
    const char* sheet;
    const char* picture;
    const char* pattern;
    Point anchor;
};

constexpr Film SYMBOLS{"Rod_Item.plist", "Rod_Item.png", "Rod_Item%02d.png", SLOT_REEL_ANCHOR};
constexpr Film BLUR{"Rod_Rand.plist", "Rod_Rand.png", "Rod_Rand_%02d.png", SLOT_REEL_ANCHOR};
constexpr Film ROD{"RodPic.plist", "RodPic.png", "Rod_%02d.png", TOP_LEFT};
constexpr Film BAR{"Slot_Bar.plist", "Slot_Bar.png", "Slot_Bar_%02d.png", ANCHOR_CENTER};
constexpr Film AWARD{"Slot_Award.plist", "Slot_Award.png", "Slot_Award_%02d.png", ANCHOR_CENTER};

// How a film is to be played. The defaults show frame 1 once, and callers name only what differs,
// in the order of these fields, as designated initializers require.
struct Showing
{
    int first = 1;
    int last = 1;
    int framesPerSecond = 60;
    float delay = 0;
    // How many times the range from first to last is queued within one playing.
    int rounds = 1;
    bool loops = false;
    bool removesWhenDone = false;
    bool showsFirstAtOnce = false;
    AnimationSpriteFrames::PLAY_MODE mode = AnimationSpriteFrames::PLAY_MODE::ONE_ANIMATION;
};

// Queues a film's frames on an animation and starts it. The old frames must be cleared first,
// because adding appends: each round puts the same range behind the last one.
void Play(AnimationSpriteFrames& animation, const Film& film, const Showing& showing)
{
    animation.LoadSpriteFramesWithFile(film.sheet, film.picture);
    animation.ClearSpriteFrames();
    for (int round = 0; round < showing.rounds; ++round)
        animation.AddSpriteFrames(film.pattern, showing.first, showing.last);
    animation.PlayAnimation(showing.mode, showing.framesPerSecond, {}, film.anchor, showing.delay, showing.loops, 0,
                            showing.removesWhenDone);
    // With a delay the first frame would otherwise come late, so it is put up now. FillTemplate
    // turns the pattern and first into a frame name, such as "Rod_01.png" for the rod at rest.
    if (showing.showsFirstAtOnce)
        animation.PreShowSprite(Vaskor::FillTemplate(film.pattern, showing.first));
}

// The fade-in of no length restores the opacity that an earlier fade-out took away, so one sprite
// can be shown again and again. The whole lasts `seconds` plus one for the fade, and then onEnd
// gets the node.
Ref<Action> LingerAndFade(float seconds, std::function<void(Node*)> onEnd)
{
    return Sequence::create({FadeIn::create(0), DelayTime::create(seconds), FadeOut::create(TIP_FADE_SECONDS),
                             CallFuncN::create(std::move(onEnd))});
}

} // namespace

// The background must come first: the other parts are its children, and CalcPos measures by it.
// The counter and the rod must likewise exist before UpdateOnlineJp and ResetRodAct use them.
void PokerSlot::BuildDisplay()
{
    m_layer = add(Layer::create());
    m_background = AddAt(m_layer, Picture("SlotBg.png"), GetVisibleOrigin(), {});
    m_machineRect = {m_background->getPosition(), RescaleSize(MACHINE_SIZE)};
    // The chart's button lies directly on top of the machine's area: in design pixels the machine
    // takes heights 0 to 140 and the button 140 to 190.
    m_chartRect = {m_machineRect.origin + Point(0, m_machineRect.size.height), RescaleSize(CHART_BUTTON_SIZE)};

    for (std::size_t reel = 0; reel < m_reels.size(); ++reel)
    {
        m_reels[reel] = AddAnimation(SLOT_REEL_POINTS[reel]);
        Play(*m_reels[reel], SYMBOLS,
             {.first = RESTING_SYMBOL + 1, .last = RESTING_SYMBOL + 1, .showsFirstAtOnce = true});
    }

    m_counter = m_background->add(RollNumber::create());
    m_counter->Init("SlotNumber.png", RescaleSize(DIGIT_SIZE), CalcPos(COUNTER_POINT));
    m_counter->SetAlignment(RollNumber::Alignment::RIGHT);
    UpdateOnlineJp(0);

    m_rod = AddAnimation(ROD_POINT);
    ResetRodAct();
    // No pointer to this tip is kept, since OnTipEnd removes it after 5 seconds and a 1 second
    // fade. The second tip is kept hidden instead, for ShowTip2 to use repeatedly.
    AddPicture(LocalizedPicture(PIC_SLOT_TIP), TIP_POINT, TOP_LEFT)->runAction(LingerAndFade(TIP_SECONDS, OnTipEnd));
    m_tip2 = AddPicture(LocalizedPicture(PIC_SLOT_TIP2), TIP_POINT, TOP_LEFT);
    m_tip2->setVisible(false);
    m_rodTip = AddPicture("SlotRodTip.png", ROD_TIP_POINT, TOP_LEFT);

    BuildDiamondBar();
    m_award = AddAnimation(AWARD_POINT);
    m_award->setVisible(false);
    m_label = AddAt(m_background, Label::create("", FONT_SEAT, static_cast<float>(RescaleValue(LABEL_FONT_SIZE))),
                    CalcPos(LABEL_POINT));
}

void PokerSlot::BuildDiamondBar()
{
    m_barAnimation = AddAnimation(BAR_ANIMATION_POINT);
    AddPicture("SlotBar.png", BAR_POINT, {0, 0});
    // Anchored at its right edge, so that shrinking its width uncovers the bar from the left.
    m_barMark = AddPicture("SlotBarMark.png", BAR_MARK_POINT, {1, 0});
    m_flash = AddPicture("SlotFlash.png", BOX_POINT, ANCHOR_CENTER);
    m_flash->setVisible(false);
    AddPicture("Rod_Item02.png", BOX_POINT, ANCHOR_CENTER);
}

Sprite* PokerSlot::AddPicture(const std::string& file, Point point, Point anchor)
{
    return AddAt(m_background, Picture(file), CalcPos(point), anchor);
}

AnimationSpriteFrames* PokerSlot::AddAnimation(Point point)
{
    return AddAt(m_background, AnimationSpriteFrames::create(), CalcPos(point));
}

// Turns a point of the artwork into a position within the background, so it needs m_background to
// be set.
Point PokerSlot::CalcPos(Point artworkPoint) const
{
    return DisplayFix::GetChildByParentOrginalSize(m_background, SLOT_SIZE, artworkPoint);
}

bool PokerSlot::IsTouched(const Touch& touch) const
{
    return m_machineRect.containsPoint(touch.location);
}

bool PokerSlot::IsTouchChart(const Touch& touch) const
{
    return m_chartRect.containsPoint(touch.location);
}

// Frames are stacked from the top, so index 2 starts two frame heights down. The index is not
// checked against the strip's length.
Ref<SpriteFrame> PokerSlot::GetRodFrame(int index)
{
    const Size size = RescaleSize(ROD_STRIP_FRAME);
    auto frame = SpriteFrame::create(ROD.picture, {{0, static_cast<float>(index) * size.height}, size});
    TextureCache::getInstance().removeTextureForKey(ROD.picture);
    return frame;
}

void PokerSlot::ResetRodAct()
{
    m_rod->StopAnimation();
    // Frame 1 is shown at once, so a lowered rod does not stay down through the delay.
    Play(*m_rod, ROD, {.delay = 0.3F, .showsFirstAtOnce = true});
}

// Runs through frames 1 to 7 at ten a second. ReleaseRod later asks the animation how far it got,
// so a short hold gives a lower index.
void PokerSlot::LowerRod()
{
    m_rod->StopAnimation();
    Play(*m_rod, ROD,
         {.last = ROD_FRAME_COUNT,
          .framesPerSecond = 10,
          .showsFirstAtOnce = true,
          .mode = AnimationSpriteFrames::PLAY_MODE::FRAME_BY_FRAME});
}

bool PokerSlot::ReleaseRod()
{
    // Read before the animation is stopped and its frames replaced. It is at least 1 because the
    // film has no frame 0.
    const int reached = std::max(m_rod->GetCurrentIndex(), 1);
    m_rod->StopAnimation();
    // Only first is set, so last stays 1: a rod let go at frame 5 is asked to play from 5 back to
    // 1.
    Play(*m_rod, ROD, {.first = reached, .framesPerSecond = 120, .delay = 0.1F});
    return reached == ROD_FRAME_COUNT;
}

// Spinning loops the blur until something replaces or stops it. Stopping shows one still frame per
// reel, taken from m_lastPrize, so the prize must be stored before this is called with STOP.
void PokerSlot::ChangeBarState(LAR_BAR mode)
{
    const auto& symbols = m_lastPrize.symbols;
    for (std::size_t reel = 0; reel < m_reels.size(); ++reel)
    {
        const float delay = REEL_STAGGER_SECONDS * static_cast<float>(reel + 1);
        if (mode == LAR_BAR::SPIN)
        {
            Play(*m_reels[reel], BLUR,
                 {.last = BLUR_FRAME_COUNT, .framesPerSecond = 12, .delay = delay, .loops = true});
            continue;
        }
        // A reel for which the service named no symbol that exists must stop all the same.
        const bool isKnown = reel < symbols.size() && symbols[reel] < SYMBOL_COUNT;
        // The choice is made for each reel alone. With symbols {2, 2} the first two reels show
        // frame 3, and the third falls back to symbol 6, which is frame 7.
        const int frame = static_cast<int>(isKnown ? symbols[reel] : LOSING_ROW[reel]) + 1;
        Play(*m_reels[reel], SYMBOLS, {.first = frame, .last = frame, .framesPerSecond = 9, .delay = delay});
    }
}

void PokerSlot::StopRollAction()
{
    for (AnimationSpriteFrames* reel : m_reels)
        reel->StopAnimation();
}

void PokerSlot::ShowAward()
{
    m_award->setVisible(true);
    Play(*m_award, AWARD, {.last = AWARD_FRAME_COUNT, .framesPerSecond = 10, .showsFirstAtOnce = true});
}

// EMPTY covers the bar again at once, without a flash. Other levels play the flash and the bar's
// film while the mark shrinks, for example to 0.6 of its width at ONE.
void PokerSlot::AnimeBarScale(POKER_DIAMOND level)
{
    if (level == POKER_DIAMOND::EMPTY)
    {
        // A fill still running would go on changing the scale after it is set here.
        m_barMark->stopAllActions();
        return m_barMark->setScaleX(BAR_MARK_SCALES.front());
    }

    // The last flash ended faded out, so its opacity must be restored.
    m_flash->setOpacity(OPAQUE);
    m_flash->setVisible(true);
    // Two seconds in all: a spin of 1.5 seconds, then a faster one of half a second during which
    // it fades.
    m_flash->runAction(Sequence::create(
        {RotateBy::create(1.5F, 1000), Spawn::create({FadeOut::create(0.5F), RotateBy::create(0.5F, 720)})}));
    Play(*m_barAnimation, BAR,
         {.last = BAR_FRAME_COUNT, .framesPerSecond = 30, .rounds = BAR_ROUNDS, .removesWhenDone = true});
    // A level above FULL still flashes but leaves the mark alone, as it would index past the four
    // scales.
    if (level <= POKER_DIAMOND::FULL)
        m_barMark->runAction(ScaleTo::create(BAR_FILL_SECONDS, BAR_MARK_SCALES[static_cast<std::size_t>(level)], 1));
}

// The exchange hands the old amount over as the start and stores the new one. After 5000, a call
// with 8000 rolls from 5000 to 8000, even if the roll to 5000 is unfinished.
void PokerSlot::UpdateOnlineJp(std::uint32_t amount)
{
    m_counter->SetRollSecond(std::exchange(m_jackpot, amount), amount, JACKPOT_ROLL_SECONDS, JACKPOT_DIGITS);
    m_counter->Start();
}

void PokerSlot::ShowTip2()
{
    log("PokerSlot::ShowTip2");
    // Otherwise the fade and hiding of an earlier showing would cut this one short.
    m_tip2->stopAllActions();
    m_tip2->setVisible(true);
    m_tip2->runAction(LingerAndFade(TIP2_SECONDS, OnTip2End));
}

// Puts a shade and, above it, the chart on the layer. The chart is itself a menu item, so tapping
// it closes it.
void PokerSlot::OpenChart()
{
    m_layer->addChild(ColorLayer::create(CHART_SHADE), CHART_SHADE_TAG, CHART_SHADE_TAG);

    const std::string picture = LocalizedPicture(PIC_REWARD_CHART);
    const auto chart = MenuItemImage::create(picture, picture, [this](MenuItem*) { OnChartClose(); });
    chart->setPosition(DisplayFix::Center());
    // Subtracting the depth puts this menu ahead of those with the default priority.
    const auto menu = MenuWithPriority::menuWithItems(Menu::DEFAULT_TOUCH_PRIORITY - m_priorityDepth, {chart});
    menu->setPosition(0, 0);
    m_layer->addChild(menu, CHART_MENU_TAG, CHART_MENU_TAG);

    m_isChartOpen = true;
    ResetRodAct();
}

// The shade and the menu are found by the tags OpenChart gave them, so both must go before the
// chart is opened again.
void PokerSlot::OnChartClose()
{
    m_layer->removeChildByTag(CHART_SHADE_TAG);
    m_layer->removeChildByTag(CHART_MENU_TAG);
    m_isChartOpen = false;
}

} // namespace KxMobile
