/*
 * Lays out the contest window and writes figures into its labels. The constructor builds frame,
 * strip and title; one of the two row set-ups adds the rest and keeps pointers to the labels that
 * change. Pointers to labels not built stay null, and the setters for those labels test for that,
 * so a caller can send the same figures to either layout. Points are fractions of the parent, with
 * y growing upwards.
 */
#include "KxMobile/Lobby/Contest/ContestBoard.h"

#include "Engine/Labels/BitmapLabel.h"
#include "Kobaltrix2/Common/Prize/PrizeCode.h"
#include "Kobaltrix2/UserClient/Models/Ranking/RoundStandings.h"
#include "KxMobile/Lobby/Contest/ContestRules.h"
#include "KxMobile/Lobby/Contest/ContestWidgets.h"
#include "KxMobile/Lobby/ResourceNames/Contest.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/Platform/ResourceNames/Fonts.h"
#include "KxMobile/UI/Sprites/BatchSpriteCreater.h"
#include "Vaskor/Text/TextEncoding.h"

using namespace Engine;
using namespace ResourceNames;
using namespace KxMobile::ContestWidgets;

namespace KxMobile
{
namespace
{
constexpr Point STRIP_POINT{0.5, 0.177};
constexpr Point TITLE_POINT{0.5, 0.901};
constexpr float TITLE_FONT_SIZE = 45;
constexpr float RECHARGE_SCALE = 1.1F;

/// From the start of a row's caption to the end of its figure.
constexpr Point ROW_WIDTH{0.35, 0};
// Row steps are fractions of the background's height; the round layout packs its rows closer to
// fit one more below the four standings.
constexpr float ACCUMULATION_ROW_STEP = 0.118F;
constexpr float ROUND_ROW_STEP = 0.09F;
constexpr float ROUND_SCORE_X = 0.498F;
constexpr float ROUND_SCORE_FIGURE_Y = 0.389F;

constexpr float ACCUMULATION_AWARD_SCALE = 1.3F;
constexpr Point AWARD_TITLE_POINT{0.5, 0.87};
constexpr Point AWARD_TEXT_POINT{0.5, 0.12};
constexpr float AWARD_FONT_SIZE = 35;
constexpr float AWARD_TEXT_BORDER = 1;
constexpr float AWARD_TEXT_MARGIN = 10;

Ref<Label> CreateStripLabel(const std::string& text)
{
    auto label = Label::create(text, FONT_LOBBY, static_cast<float>(RescaleValue(ROW_FONT_SIZE)));
    label->setColor(CONTEST_TEXT_COLOR);
    return label;
}
} // namespace

// Members are initialised in the order of their declaration. Strip and title are placed on
// m_background, so it must stay declared before them.
ContestBoard::ContestBoard()
    : m_background(AddAt(this, BatchSpriteCreater::GetMirrorSprite(PIC_ACTIVITY_BG, 0), DisplayFix::Center())),
      m_strip(PutMirrored(m_background, PIC_RANKING_INFO_BG, STRIP_POINT)),
      m_title(Put(PutMirrored(m_background, PIC_RANKING_TITLE_BG, TITLE_POINT),
                  CreateShadowLabel("", TITLE_FONT_SIZE, WHITE), ANCHOR_CENTER))
{
}

void ContestBoard::InitAccumulationRows()
{
    InitMultipleTime(CONTEST_ACCUMULATION_AWARD_POINT, ACCUMULATION_AWARD_SCALE);
    InitStandingRows(ACCUMULATION_ROW_STEP);
}

void ContestBoard::InitRoundRows()
{
    InitMultipleTime(CONTEST_ROUND_AWARD_POINT, 1);
    // Four steps of 0.09 bring this row 0.36 of the background's height below the first.
    const Point row = InitStandingRows(ROUND_ROW_STEP);
    m_round = AddRow(TEXT_ROUND, row);
    m_roundScore = AddRow(TEXT_ROUND_SCORE, {ROUND_SCORE_X, row.y});
    // AddRow sets the figure level with its caption. This moves the figure alone, and the caption
    // stays at row.y.
    m_roundScore->setPositionY(m_background->getContentSize().height * ROUND_SCORE_FIGURE_Y);
}

void ContestBoard::InitMultipleTime(Point awardPoint, float awardScale)
{
    Put(m_strip, CreateStripLabel(LocalizedText(TEXT_DOUBLE_SCORE_PERIOD)), CONTEST_PERIOD_CAPTION_POINT,
        ANCHOR_LEFT_MIDDLE);
    m_period = Put(m_strip, CreateStripLabel(""), CONTEST_PERIOD_VALUE_POINT);
    Put(m_strip, CreateStripLabel(LocalizedText(TEXT_DEPOSIT_SCORE)), CONTEST_RECHARGE_CAPTION_POINT,
        ANCHOR_LEFT_MIDDLE);
    m_recharge = Put(m_strip, BitmapLabel::create("", FONT_SMALL_NUMBER), CONTEST_RECHARGE_VALUE_POINT);
    // The number label may be absent; SetRechargeScore allows for that as well.
    if (m_recharge)
        m_recharge->setScale(RECHARGE_SCALE);

    m_award = PutPicture(m_background, PIC_RANKING_AWARD_COIN, awardPoint);
    m_award->setScale(awardScale);
    m_awardTitle =
        Put(m_award, CreateShadowLabel(LocalizedText(TEXT_TOP_PRIZE), AWARD_FONT_SIZE, YELLOW), AWARD_TITLE_POINT);
}

Point ContestBoard::InitStandingRows(float step)
{
    Point row = CONTEST_FIRST_ROW_POINT;
    // Pairs each member's address with its caption, so that the loop can store the new label in
    // the right member. The order here is the order on screen from top to bottom.
    for (const auto& [figure, caption] : {std::pair<LabelShadow**, const char*>{&m_rank, TEXT_RANK},
                                          {&m_score, TEXT_TOTAL_SCORE},
                                          {&m_ahead, TEXT_ONE_PLACE_UP},
                                          {&m_behind, TEXT_ONE_PLACE_DOWN}})
    {
        *figure = AddRow(caption, row);
        row.y -= step;
    }
    return row;
}

LabelShadow* ContestBoard::AddRow(const char* caption, Point point)
{
    SetWhiteLabel(caption, point, m_background);
    // Anchored at its right edge, so a figure grows to the left as it gains digits and the row's
    // end stays in place.
    return Put(m_background, CreateShadowLabel("", ROW_FONT_SIZE, YELLOW), point + ROW_WIDTH, ANCHOR_RIGHT_MIDDLE);
}

void ContestBoard::SetTitle(const std::wstring& name)
{
    m_title->setString(Vaskor::NarrowString(name));
}

void ContestBoard::SetStandings(const ContestStandings& standings)
{
    // Stands for all four labels, which InitStandingRows creates together.
    if (!m_rank)
        return;
    m_rank->setString(standings.own.GetRankString());
    m_score->setString(standings.own.GetScoreString());
    m_ahead->setString(standings.ahead.GetScoreString());
    m_behind->setString(standings.behind.GetScoreString());
}

void ContestBoard::SetRound(const Kx2::RoundStandings& round)
{
    // Covers m_roundScore too, since InitRoundRows makes both.
    if (!m_round)
        return;
    m_roundScore->setString(ScoreText(round.GetCurrentRoundScore()));
    // The index counts from 0, so index 2 of 5 turns reads "3/5". Widening before the addition
    // keeps the largest 32-bit index from overflowing.
    m_round->setString(std::to_string(std::int64_t{round.GetTurnIndex()} + 1) + "/" +
                       std::to_string(round.GetTotalTurn()));
}

void ContestBoard::SetRechargeScore(const std::string& text)
{
    if (m_recharge)
        m_recharge->setString(text);
}

void ContestBoard::SetScoreMultiple(const Kx2::ScoreMultipleData& period)
{
    if (m_period)
        m_period->setString(ScoreMultipleText(period));
}

void ContestBoard::SetAward(const Kx2::ExAwardData& award, bool isBiggest, std::string text)
{
    if (!m_award)
        return;
    m_awardTitle->setString(LocalizedText(isBiggest ? TEXT_TOP_PRIZE : TEXT_PRIZE_IN_REACH));
    if (award.prizeCode.empty())
        return;

    Kx2::PrizeCode prize;
    // TryParse has to run first, because it fills the prize that IsMoney reads. A code that it
    // rejects gets the box.
    m_award->initWithFile(prize.TryParse(award.prizeCode) && prize.IsMoney() ? PIC_RANKING_AWARD_COIN
                                                                             : PIC_RANKING_AWARD_BOX);
    // An award whose count and rank bounds are all 0 shows its picture without a text.
    if (award.count == 0 && award.rankFrom == 0 && award.rankTo == 0)
        text.clear();
    MultiLanguage::Instance().TranslateCoinUnit(text);

    // The text label is made anew for each award, so the old one has to go or the two would
    // overlap.
    if (m_awardText)
        m_awardText->removeFromParent();
    m_awardText = Put(m_award, CreateOutlinedLabel(text, AWARD_FONT_SIZE, YELLOW, AWARD_TEXT_BORDER), AWARD_TEXT_POINT);
    const float room = m_award->getContentSize().width;
    // Only shrinks, never enlarges. With room for 200 and a text 390 wide, the scale is 200 / 400
    // = 0.5 and the text ends up 195 wide, just inside the picture.
    if (const float width = m_awardText->getContentSize().width; width > room)
        m_awardText->setScale(room / (width + AWARD_TEXT_MARGIN));
}

} // namespace KxMobile
