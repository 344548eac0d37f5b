/*
 * Shows a card whose prize is already dealt and drawn, under a cover that is erased where the
 * finger moves. The constructor stacks the layers by Depth. Scratch then turns a touch's move into
 * brush stamps on the cover's texture, and EndScratch reads that texture back and shows the get
 * button once enough has gone. Rubbing therefore decides when the prize is offered, not what it
 * is. When there is no card, a stroke on the cover calls m_wantCard and leaves the cover whole.
 */
#include "KxMobile/Lobby/ScratchCard/ScratchPlayFrame.h"

#include "Engine/Actions/Actions.h"
#include "KxMobile/Lobby/ScratchCard/ScratchCells.h"
#include "KxMobile/Lobby/ScratchCard/ScratchTexts.h"
#include "KxMobile/Platform/ResourceNames/Fonts.h"
#include "KxMobile/Platform/Sound/SoundController.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Labels/TextFit.h"
#include "KxMobile/UI/Placement.h"
#include "Vaskor/TickClock.h"

#include <cstdlib>

using namespace Engine;
using ResourceNames::FONT_COURIER;

namespace KxMobile
{

namespace
{

// The cover must lie above the face, the icons and the values, which it hides, and below the
// border, the banner and the buttons, which have to stay visible.
enum Depth
{
    FACE_Z = 100000,
    ICON_Z = 100010,
    VALUE_Z = 100020,
    COVER_Z = 100030,
    BORDER_Z = 100040,
    BANNER_Z = 100050,
    MESSAGE_Z = 100060,
    BUTTON_Z = 100070,
    HINT_Z = 100080
};

// Positions are on the grid; rooms and fonts are in design pixels.
constexpr Size GRID{413, 293};
constexpr Point CARD{0, 5};
// The upper row, then the lower, by the index of the dealt cell. ScratchCells must not hold more
// cells than there are points here.
constexpr Point CELLS[] = {{-60, 45}, {9, 39}, {82, 40}, {-60, -15}, {9, -31}, {82, -30}};
constexpr Point VALUE_OFFSET{0, -29};
constexpr Size VALUE_ROOM{120, 48};
constexpr float VALUE_FONT = 32;
constexpr Point BANNER{0, -140};
constexpr Size MESSAGE_ROOM{740, 44};
constexpr float MESSAGE_FONT = 26;
constexpr Point COUNT{-47, -100};
constexpr float COUNT_FONT = 34;
constexpr Color3 COUNT_COLOR{216, 255, 36};
constexpr Point GET{135, -105};
constexpr Point CLOSE{173, 119};
constexpr Point HINT{-30, 20};
constexpr Point HINT_TEXT{-25, -35};
constexpr float HINT_FONT = 32;
constexpr float ROCK_SECONDS = 0.4F;
constexpr float ROCK_DEGREES = 45;

constexpr Size COVER_SIZE{600, 400};
constexpr Color4 COVER_COLOR{217, 158, 0, OPAQUE};
constexpr long FULL_TURN = 360;
/// Every fifth byte is looked at, and the zeros among them are set against the number of pixels. A whole cover scores
/// 20, for its lack of blue, and a bare card 80.
constexpr std::size_t SAMPLE_STEP = 5;
// The score runs from 20 to 80 as the cover goes, so 60 is passed when more than two thirds of it
// is bare: 20 + 60 * 2/3 = 60.
constexpr std::size_t SCORE_TO_BEAT = 60;

constexpr std::uint32_t MOST_CARDS_WITHOUT_AUTO = 9;
constexpr const char* SOUND_SCRATCH = "SB_S07.mp4";
constexpr std::uint32_t SOUND_RESTART_MS = 200;

constexpr ScratchText GREETING{"恭喜您獲得刮刮卡！趕快來試試您的手氣吧～",
                               "Congratulations~ You get a ScratchCard!! Try it NOW~"};
constexpr ScratchText SCRATCH_HERE{"刮我刮我!", "Scratch Here!"};

} // namespace

// The card is read during construction alone; afterwards m_hasCard is what remains of it, so the
// caller may let the record go.
ScratchPlayFrame::ScratchPlayFrame(const Kx2::ScratchCardNextCard* card, const Actions& actions)
    : ScratchFrame("SC_Play", "SC_Play_Bg.png", BORDER_Z, GRID), m_hasCard(card != nullptr),
      m_wantCard(actions.wantCard)
{
    GetBackground()->setPosition(At(CARD));
    AddPicture(this, "SC_Play_Front.png", At(CARD), FACE_Z);
    BuildCover();
    BuildHint();

    m_get = AddButton("GetBtn", At(GET), BUTTON_Z, actions.get);
    m_get->setVisible(false);
    m_auto = AddButton("AutoBtn", At(GET), BUTTON_Z, actions.getAll);
    // This button shows from ten cards up. It shares its place with the get button, and they don't
    // show together: the get button needs a rubbed cover, and the first stroke hides this one.
    m_auto->setVisible(card && card->info.count > MOST_CARDS_WITHOUT_AUTO);
    AddButton("CloseBtn", At(CLOSE), BUTTON_Z, actions.close)->setVisible(!card);
    if (card)
    {
        AddPicture(this, "SC_Below_Banner.png", At(BANNER), BANNER_Z);
        Label* message = AddText(this, "", {MESSAGE_FONT, Colors::WHITE, true, FONT_COURIER}, At(BANNER), MESSAGE_Z);
        SetTextWithin(*message, GREETING.Get(), MESSAGE_ROOM);
    }
    SetScratchCardData(card);
    // This comes last, because the pictures above are made from the sheets. Later calls draw with
    // the cover and the brush, which is loaded from a file of its own.
    DropSheets();
}

void ScratchPlayFrame::BuildCover()
{
    const Size size{RescaleValue(COVER_SIZE.width), RescaleValue(COVER_SIZE.height)};
    // The area is centred on the cover's own origin: unscaled, it runs from (-300, -200) to (300,
    // 200).
    m_area = {-size.getCenter(), size};
    m_cover = add(RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height)), COVER_Z);
    m_cover->clear(COVER_COLOR);

    // The brush is transparent black, so this blend leaves nothing of what it is drawn over.
    m_brush = Sprite::create();
    // The brush isn't a child of the frame. The Ref in m_brush keeps it alive, and Scratch draws
    // it by hand.
    m_brush->initWithFile("SC.png");
    m_brush->setBlendFunc({BlendFactor::ONE, BlendFactor::SRC_ALPHA});
}

void ScratchPlayFrame::BuildHint()
{
    m_hint = AddAt(this, Node::create(), At(HINT), {}, HINT_Z);
    Sprite* finger = AddPicture(m_hint, "SC_Finger.png", {});
    // The finger turns about its lower right corner. It swings 45 degrees and back in 0.8 seconds,
    // and as the two turns cancel out, the repeats don't drift.
    finger->setAnchorPoint({1, 0});
    finger->runAction(RepeatForever::create(Sequence::create(
        {RotateBy::create(ROCK_SECONDS, -ROCK_DEGREES), RotateBy::create(ROCK_SECONDS, ROCK_DEGREES)})));
    AddText(m_hint, SCRATCH_HERE.Get(), {HINT_FONT, Colors::WHITE, true}, At(HINT_TEXT));
}

// This adds new nodes and doesn't replace old ones, so it is meant to run once for a frame.
void ScratchPlayFrame::SetScratchCardData(const Kx2::ScratchCardNextCard* card)
{
    AddText(this, std::to_string(card ? card->info.count : 0), {COUNT_FONT, COUNT_COLOR}, At(COUNT), BANNER_Z);

    // With no card, or a prize of zero, default cells are laid out: they get pictures but no
    // values.
    const bool hasPrize = card && card->prize.amount > 0;
    const ScratchCells cells = hasPrize ? DealScratchCells(card->prize) : ScratchCells();
    for (std::size_t i = 0; i < cells.size(); ++i)
    {
        AddPicture(this, cells[i].isCash ? "SC_Cash_Small.png" : "SC_Lumcoin_Small.png", At(CELLS[i]), ICON_Z);
        if (!hasPrize)
            continue;
        Label* value =
            AddText(this, "", {VALUE_FONT, Colors::BLACK, false, FONT_COURIER}, At(CELLS[i] + VALUE_OFFSET), VALUE_Z);
        SetTextWithin(*value, std::to_string(cells[i].value), VALUE_ROOM);
    }
}

std::vector<Rect> ScratchPlayFrame::GetTouchAreas() const
{
    std::vector<Rect> areas = ScratchFrame::GetTouchAreas();
    // The area is worked out anew on each call, so it follows the cover if the frame is moved or
    // scaled.
    areas.push_back(m_cover->getNodeToWorldTransform().apply(m_area));
    return areas;
}

void ScratchPlayFrame::Scratch(const Touch& touch)
{
    const Point current = m_cover->convertToNodeSpace(touch.location);
    const Point previous = m_cover->convertToNodeSpace(touch.previousLocation);
    const float distance = current.getDistance(previous);
    // A finger that rests or trembles within one unit makes no sound and doesn't ask for a card.
    if (distance <= 1)
        return;

    std::vector<Point> stroke;
    // Points are laid one unit apart from the newest position back, so a fast move leaves no gaps.
    // A distance of 2.5 gives three, at 0, 0.4 and 0.8 of the way. The far end is left out, being
    // where the last move began its own stroke.
    for (int i = 0; static_cast<float>(i) < distance; ++i)
    {
        const Point point = current + (previous - current) * (static_cast<float>(i) / distance);
        if (m_area.containsPoint(point))
            stroke.push_back(point);
    }
    if (stroke.empty())
        return;

    PlayScratchSound();
    m_hint->setVisible(false);
    m_auto->setVisible(false);
    if (!m_hasCard)
    {
        // m_wantCard may close the frame, which would destroy this object and the running action
        // with it. The reference keeps both until the call returns.
        const Ref<Node> alive = this;
        return m_wantCard();
    }

    m_cover->begin();
    for (const Point point : stroke)
    {
        // The texture counts from its lower left corner, while the stroke is centred, so the
        // corner (-300, -200) becomes (0, 0).
        m_brush->setPosition(point - m_area.origin);
        m_brush->setRotation(static_cast<float>(lrand48() % FULL_TURN));
        m_brush->visit();
    }
    m_cover->end();
}

// A drag calls this many times a second. Up to 200 ms after its start the sound is left to play;
// after that the next stroke stops it and starts it again.
void ScratchPlayFrame::PlayScratchSound()
{
    if (m_sound && Vaskor::TickClock::Since(m_soundStart) <= SOUND_RESTART_MS)
        return;
    if (m_sound)
        SoundController::Instance().StopSound(*m_sound);
    m_sound = SoundController::Instance().PlaySoundWithNormalVolume(SOUND_SCRATCH);
    m_soundStart = Vaskor::TickClock::Now();
}

// Once shown, the button stays. Without a card the cover is never rubbed and keeps its score of
// 20, so no prize is offered.
void ScratchPlayFrame::EndScratch()
{
    if (CanGetPrize())
        m_get->setVisible(true);
}

bool ScratchPlayFrame::CanGetPrize() const
{
    const Image cover = m_cover->readImage();
    const auto bytes = cover.getData();
    std::size_t zeros = 0;
    // With four bytes to a pixel, a step of five moves on one channel each time: red of the first
    // pixel, green of the second, blue of the third, alpha of the fourth.
    for (std::size_t i = 0; i < bytes.size(); i += SAMPLE_STEP)
        zeros += bytes[i] == 0;
    // Multiplying both sides avoids a division. For 1000 pixels there are 800 samples: a whole
    // cover has 200 zeros, 20000 against 60000, and at least 601 are needed.
    return zeros * 100 > SCORE_TO_BEAT * (bytes.size() / Image::BYTES_PER_PIXEL);
}

} // namespace KxMobile
