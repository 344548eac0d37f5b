/*
 * Puts a box picture, the score it needs and an award plate with name and count on one background.
 * The constructor lays out the nodes with empty award labels and a score of 0. Update() then
 * writes an award into them, and can be called again for another one.
 */
#include "KxMobile/Lobby/Activity/BoxMission/BoxDetail.h"

#include "KxMobile/Lobby/Activity/ActivityLook.h"
#include "KxMobile/Lobby/ResourceNames/Activity.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/Platform/ResourceNames/Fonts.h"
#include "Vaskor/Text/FillTemplate.h"

using namespace Engine;
using namespace ResourceNames;
using namespace KxMobile;
using namespace KxMobile::ActivityLook;

namespace
{

constexpr char PIC_AWARD_BG[] = "BoxMission_Award_Bg.png";
constexpr Point BOX_POINT{0.5, 0.25};
constexpr Point SCORE_POINT{0.5, 0.86};
constexpr Point AWARD_POINT{0.5, 0.195};

// On the award's background.
constexpr Point NAME_POINT{0.5, 0.72};
constexpr Point COUNT_POINT{0.5, 0.28};
constexpr float FONT_SIZE = 30;
constexpr Point SHADOW_OFFSET{0, -2};
constexpr float LABEL_WIDTH_SHARE = 0.9F;

std::string ScoreText(std::uint32_t score)
{
    return Vaskor::FillTemplate(LocalizedText(ResourceNames::TEXT_MISSION_SCORE), score);
}

} // namespace

Ref<BoxDetail> BoxDetail::create(const std::string& picture, float scale)
{
    return adoptRef(new BoxDetail(picture, scale));
}

BoxDetail::BoxDetail(const std::string& picture, float scale)
{
    Sprite* background = add(Picture(PIC_BOX_MISSION_BOX_BG));
    Put(background, Picture(picture), BOX_POINT, {0.5, 0})->setScale(scale);
    m_score = Put(background, BitmapLabel::create(ScoreText(0), FONT_SMALL_NUMBER), SCORE_POINT);
    m_awardBackground = Put(background, Picture(PIC_AWARD_BG), AWARD_POINT);
    m_name = PutAwardLabel(NAME_POINT);
    m_count = PutAwardLabel(COUNT_POINT);
}

LabelShadow* BoxDetail::PutAwardLabel(Point fraction) const
{
    return Put(m_awardBackground,
               LabelShadow::Create("", {}, TextAlignment::CENTER, FONT_LOBBY,
                                   static_cast<float>(RescaleValue(FONT_SIZE)), Colors::WHITE, Colors::BLACK,
                                   SHADOW_OFFSET),
               fraction);
}

void BoxDetail::Update(const Kx2::BoxMissionAwardData& award)
{
    if (m_score)
        m_score->setString(ScoreText(award.scoreNeeded));
    m_name->setString(PortalText(award.name));
    // Awards counted in pieces get a prefix: a count of 3 reads "X 3", while for other kinds it is
    // the bare number.
    m_count->setString((IsCountedInPieces(award.kind) ? "X " : "") + std::to_string(award.count));
    // Fitting comes after the new strings are set, because it measures the text now shown.
    FitLabelToBg(*m_name);
    FitLabelToBg(*m_count);
}

void BoxDetail::FitLabelToBg(LabelShadow& label) const
{
    const float room = m_awardBackground->getContentSize().width * LABEL_WIDTH_SHARE;
    const float width = label.getContentSize().width;
    // On a plate 200 wide the room is 180, so a label 240 wide gets a scale of 0.75. One that fits
    // is set back to 1, which undoes the shrink of an earlier, longer text.
    label.setScale(width > room ? room / width : 1);
}
