/*
 * Lays out the monster and five captioned rows of figures, then fills the rows from values passed
 * in by the caller. InitMonsterPanel creates the labels once, and later updates only change their
 * text. UpdateMonsterState picks between live figures and the no-figure text by the monster's
 * state, while the contest's own countdown runs apart from that choice.
 */
#include "KxMobile/Lobby/Contest/Monster/MonsterStatePanelV1.h"

#include "Engine/Labels/BitmapLabel.h"
#include "KxMobile/Lobby/Contest/ContestRules.h"
#include "KxMobile/Lobby/Contest/ContestWidgets.h"
#include "KxMobile/Lobby/Contest/Monster/MonsterLifeBar.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/Platform/ResourceNames/Fonts.h"
#include "KxMobile/Platform/Time/ServerTime.h"
#include "KxMobile/UI/Labels/CountDownLabel.h"
#include "KxMobile/UI/NumberFormat.h"
#include "Vaskor/Text/FillTemplate.h"

#include <algorithm>

using namespace Engine;
using namespace ResourceNames;
using namespace KxMobile::ContestWidgets;

namespace KxMobile
{
namespace
{
constexpr float FIRST_ROW_Y = 0.858F;
constexpr float ROW_STEP = 0.18F;
constexpr float CAPTION_X = 0.22F;
constexpr float BAR_X = 0.725F;
constexpr float FIGURE_END_X = 0.955F;
constexpr float FIGURE_FONT_SIZE = 36;
} // namespace

Ref<MonsterStatePanelV1> MonsterStatePanelV1::create(const std::string& monsterImage)
{
    return makeRef<MonsterStatePanelV1>(monsterImage);
}

MonsterStatePanelV1::MonsterStatePanelV1(const std::string& monsterImage)
{
    InitMonsterPanel(monsterImage);
}

void MonsterStatePanelV1::InitMonsterPanel(const std::string& monsterImage)
{
    // A bare node has no picture to take a size from, and SetContentPosition and
    // SetMonsterPosition reckon their fractions against this one.
    Node::setContentSize(RescaleSize(MONSTER_PANEL_SIZE));
    PutMirrored(this, "SpecialContest_Stage.png", MONSTER_STAGE_POINT);
    m_background = PutMirrored(this, "SpecialContest_Black_Bg.png", MONSTER_BACKGROUND_POINT);
    m_monster = PutPicture(this, monsterImage, MONSTER_POINT);

    // Begins one step too high because startRow moves down before it places anything. The rows
    // land at 0.858, 0.678, 0.498, 0.318 and 0.138.
    float y = FIRST_ROW_Y + ROW_STEP;
    // Captures y by reference, so whatever is added after a startRow call sits level with that
    // row's caption. The order of the calls below is therefore the order of the rows.
    const auto startRow = [&](const char* caption) {
        y -= ROW_STEP;
        SetWhiteLabel(caption, {CAPTION_X, y}, m_background);
    };
    const auto addFigure = [&] {
        return Put(m_background, CreateShadowLabel("", FIGURE_FONT_SIZE, WHITE), {BAR_X, y});
    };
    const auto addAward = [&] {
        // The text given here stands only until SetAwards first replaces it.
        return Put(m_background, BitmapLabel::create("320", FONT_BIG_NUMBER), {FIGURE_END_X, y}, ANCHOR_RIGHT_MIDDLE);
    };

    startRow(TEXT_COUNTDOWN);
    m_timeLeft = Put(m_background, CountDownLabel::create(FONT_BIG_NUMBER), {FIGURE_END_X, y}, ANCHOR_RIGHT_MIDDLE);
    startRow(TEXT_FAVOUR);
    m_points = addFigure();
    startRow(TEXT_TOTAL_FAVOUR);
    // The bar and the figure share one point, so the bar is added before the text that is to be
    // read over it.
    m_lifeBar = Put(m_background, makeRef<MonsterLifeBar>(), {BAR_X, y});
    m_life = addFigure();
    startRow(TEXT_REWARD_NOW);
    m_share = addAward();
    startRow(TEXT_TOTAL_REWARD);
    m_totalAward = addAward();
}

void MonsterStatePanelV1::SetContentPosition(Point point)
{
    m_background->setPosition(DisplayFix::Percent(this, point));
}

void MonsterStatePanelV1::SetMonsterPosition(Point point)
{
    m_monster->setPosition(DisplayFix::Percent(this, point));
}

void MonsterStatePanelV1::UpdateMonsterState(const Kx2::RankingInfo& info, const Kx2::MonsterSetting& setting,
                                             const Kx2::MonsterLocation& location, std::int32_t points, bool restart)
{
    // Without `restart` the label keeps its running count, so a change of points or life does not
    // disturb it.
    if (restart && m_timeLeft)
        m_timeLeft->Start(info.end - ServerTime::Instance().GetTime());

    // A state other than these three leaves the figures as they were.
    if (location.state == Kx2::MonsterState::ON_STAGE)
        SetMonsterContent(setting, points);
    else if (location.state == Kx2::MonsterState::NONE || location.state == Kx2::MonsterState::COUNT_DOWN)
        ClearMonsterContent();
}

void MonsterStatePanelV1::SetMonsterContent(const Kx2::MonsterSetting& setting, std::int32_t points)
{
    m_points->setString(std::to_string(points));
    m_lifeBar->SetLife(setting);
    m_life->setString(std::to_string(RemainingLife(setting)) + " / " + std::to_string(setting.totalLife));
    // The first amount is what the player's points earn of the award, the second the award for the
    // whole monster.
    SetAwards(GetAwardString(MonsterShare(setting, points)), GetAwardString(setting.totalAward));
}

void MonsterStatePanelV1::ClearMonsterContent()
{
    m_points->setString(TEXT_NO_FIGURE);
    m_lifeBar->SetLife({});
    m_life->setString(TEXT_NO_FIGURE);
    SetAwards(TEXT_NO_FIGURE, TEXT_NO_FIGURE);
}

void MonsterStatePanelV1::SetAwards(const std::string& share, const std::string& total)
{
    // The two award labels change together or not at all.
    if (!m_share || !m_totalAward)
        return;
    m_share->setString(share);
    m_totalAward->setString(total);
}

std::string MonsterStatePanelV1::GetAwardNumber(std::int64_t amount)
{
    // The type is spelled out because the literal 0 is an int, and std::max could not deduce one
    // type from the two arguments.
    return WithThousandsSeparators(std::max<std::int64_t>(amount, 0));
}

std::string MonsterStatePanelV1::GetAwardString(std::int64_t amount)
{
    return Vaskor::FillTemplate(LocalizedText(SPACED_COINS_FORMAT), GetAwardNumber(amount));
}

} // namespace KxMobile
