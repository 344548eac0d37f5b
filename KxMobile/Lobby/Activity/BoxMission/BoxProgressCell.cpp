/*
 * Draws a score bar from a mission's awards and the player's achievements, and swaps the score
 * mark for a claim button while a reached box is unclaimed. The constructor builds the nodes once;
 * UpdateData then moves, scales, relabels or hides them. The fill, the mark and the splitters all
 * take their place from LengthOf, so they agree. Awards must be ordered by rising score, because
 * the last one sets the scale.
 */
#include "KxMobile/Lobby/Activity/BoxMission/BoxProgressCell.h"

#include "Engine/Actions/Actions.h"
#include "KxMobile/Lobby/Activity/ActivityLook.h"
#include "KxMobile/Lobby/ResourceNames/Activity.h"
#include "KxMobile/Platform/ResourceNames/Fonts.h"

#include <algorithm>

using namespace Engine;
using namespace ResourceNames;
using namespace KxMobile;
using namespace KxMobile::ActivityLook;

namespace
{

constexpr int CELL_Z = 100;
constexpr float ROW_GAP = 27;
constexpr float BAR_LENGTH = 840;
constexpr Point BAR_POINT{0.031, 0.074};
constexpr Point SPLITTER_POINT{0.5, 0.24};
constexpr Point THRESHOLD_POINT{0.5, 0.426};
constexpr Point TOP_SCORE_POINT{0.98, 0.426};
constexpr char TOP_SCORE_TEXT[] = "100";
constexpr Point MARK_LEFTMOST{0.055, 0.465};
constexpr Point MARK_RIGHTMOST{0.945, 0.465};
constexpr Point SCORE_POINT{0.5, 0.55};
// Each half of the swap takes this long, so a whole swap lasts 0.2 seconds.
constexpr float SWAP_SECONDS = 0.1F;

/// How far along the bar a score lies, in whole points.
float LengthOf(std::uint32_t score, std::uint32_t topScore)
{
    if (topScore == 0)
        return 0;
    // The product needs 64 bits, since a large score times the bar's length can pass 32. The cap
    // stops the fill at the bar's end. At a length of 840, a score of 35 out of 100 gives 29400 /
    // 100 = 294.
    const std::uint64_t length =
        static_cast<std::uint64_t>(RescaleValue(BAR_LENGTH)) * std::min(score, topScore) / topScore;
    return static_cast<float>(length);
}

} // namespace

Ref<BoxProgressCell> BoxProgressCell::CreatePrograss(MenuItem::Callback onGetBox)
{
    return adoptRef(new BoxProgressCell(std::move(onGetBox)));
}

BoxProgressCell::BoxProgressCell(MenuItem::Callback onGetBox)
    : m_background(AddAt(this, Picture(PIC_BOX_MISSION_PROGRESS_BG), {}, {})),
      m_bar(Put(m_background, Picture(PIC_BOX_MISSION_PROGRESS_BAR), BAR_POINT, {})),
      m_getBox(GetBoxButton(std::move(onGetBox)))
{
    setZOrder(CELL_Z);
    for (Threshold& threshold : m_thresholds)
    {
        threshold.splitter = Put(m_background, Picture(PIC_BOX_MISSION_PROGRESS_SPLITTER), SPLITTER_POINT);
        threshold.label = Put(m_background, BitmapLabel::create("", FONT_WHITE_NUMBER), THRESHOLD_POINT, {0.5, 0});
    }
    Put(m_background, BitmapLabel::create(TOP_SCORE_TEXT, FONT_WHITE_NUMBER), TOP_SCORE_POINT, {1, 0});
    m_mark = Put(m_background, Picture(PIC_BOX_MISSION_PROGRESS_MARK), MARK_LEFTMOST);
    // A child of the mark, so the number moves and hides with it.
    m_score = Put(m_mark, BitmapLabel::create("0", FONT_BIG_NUMBER), SCORE_POINT);

    m_getBox->setVisible(false);
    m_getBox->setPosition(GetCenterPoint(m_background));
    PutButton(m_background, m_getBox, {});
}

void BoxProgressCell::UpdateData(const Kx2::BoxMissionSetting& setting,
                                 const Kx2::BoxMissionAchievementsData& achievements)
{
    const auto& awards = setting.awards;
    const auto& boxes = achievements.boxes;
    const std::uint32_t topScore = awards.empty() ? 0 : awards.back().scoreNeeded;
    // The bar is anchored at its left edge, so this x is where a score of 0 lies.
    const float left = m_bar->getPositionX();
    const float length = LengthOf(achievements.score, topScore);

    // The numbers' font may be missing, and so may the bar's picture; the rest of the cell goes on without them.
    if (m_score)
        m_score->setString(std::to_string(achievements.score));
    if (const float barWidth = m_bar->getContentSize().width; barWidth > 0)
        m_bar->setScaleX(length / barWidth);
    m_mark->setPositionX(std::clamp(left + length, GetPercentPoint(m_background, MARK_LEFTMOST).x,
                                    GetPercentPoint(m_background, MARK_RIGHTMOST).x));

    // A box with no entry in the achievements counts as not reached. Callers must check the index
    // against the awards first.
    const auto isReached = [&](std::size_t box) {
        return box < boxes.size() && awards[box].scoreNeeded <= achievements.score;
    };
    for (std::size_t box = 0; box < THRESHOLD_COUNT; ++box)
    {
        const auto& [splitter, label] = m_thresholds[box];
        // With three awards, boxes 0 and 1 are on the bar and the other two thresholds hide.
        // Adding to the index, and not subtracting from the size, keeps an empty list from
        // wrapping round.
        const bool isOnBar = box + 1 < awards.size();
        if (label)
            label->setVisible(isOnBar);
        splitter->setVisible(isOnBar && !(isReached(box) && boxes[box].received != 0));
        if (!isOnBar)
            continue;
        const float x = left + LengthOf(awards[box].scoreNeeded, topScore);
        if (label)
        {
            label->setString(std::to_string(awards[box].scoreNeeded));
            label->setPositionX(x);
        }
        splitter->setPositionX(x);
    }

    // Finds the first box that is reached and unclaimed; the index ends at awards.size() when
    // there is none.
    std::size_t box = 0;
    while (box < awards.size() && !(isReached(box) && boxes[box].received == 0))
        ++box;
    ShowGetBox(box < awards.size());
    if (box < THRESHOLD_COUNT && box + 1 < awards.size())
        m_getBox->setPositionX(m_thresholds[box].splitter->getPositionX());
}

void BoxProgressCell::ShowGetBox(bool show)
{
    Node* const coming = show ? m_getBox.get() : m_mark;
    Node* const going = show ? m_mark : m_getBox.get();
    going->stopAllActions();
    going->runAction(Sequence::create({ScaleTo::create(SWAP_SECONDS, 0), Hide::create()}));
    // An earlier swap may be unfinished, and its Hide would otherwise strike the node that is now
    // meant to appear.
    coming->stopAllActions();
    coming->setScale(0);
    coming->runAction(
        Sequence::create({DelayTime::create(SWAP_SECONDS), Show::create(), ScaleTo::create(SWAP_SECONDS, 1)}));
}

Size BoxProgressCell::GetCellSize()
{
    return RowSize(*m_background, ROW_GAP);
}
