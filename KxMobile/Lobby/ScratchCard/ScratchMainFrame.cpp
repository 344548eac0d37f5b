/*
 * Builds two pages on one background, the prizes with their banner and the rules, and shows one at
 * a time. The constructor makes both pages and all the buttons, and ShowRules afterwards only
 * switches visibility. The expiry shapes the frame twice: it supplies the banner's date and hides
 * the button for buying more. Since all pictures are made in the constructor, the sheets can be
 * dropped at its end.
 */
#include "KxMobile/Lobby/ScratchCard/ScratchMainFrame.h"

#include "Engine/Nodes/ColorLayer.h"
#include "KxMobile/Lobby/ScratchCard/ScratchTexts.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Labels/TextFit.h"
#include "KxMobile/UI/Placement.h"
#include "Vaskor/Text/Sprintf.h"

using namespace Engine;

namespace KxMobile
{

namespace
{

// Positions are on the grid; rooms and fonts are in design pixels.
constexpr Size GRID{420, 316};
constexpr int PAGE_Z = 1;
constexpr int BUTTON_Z = 2;
constexpr Point AGAIN{-59, -103};
constexpr Point BUY_MORE{59, -103};
// Shared by ContentBtn and ExplainBtn. The openings in the mask are not renewed when ShowRules
// swaps the two, so they need the same place.
constexpr Point PAGE_SWITCH{160, -103};
constexpr Point CLOSE{185, 117};

// Used as it stands, in points, unlike RULES_PAGE, which goes through At.
constexpr Point AWARDS_PAGE_POINTS{0, 10};
constexpr float AWARD_Y = -20;
constexpr float AWARD_NAME_Y = -74.5;
constexpr float AWARD_FONT = 25;
constexpr Size AWARD_NAME_ROOM{216, 44};
constexpr Point BANNER{0, 70};
constexpr float BANNER_LINE_STEP = 19;
constexpr float BANNER_FONT = 26;
constexpr Size BANNER_LINE_ROOM{640, 50};

struct Award
{
    const char* picture;
    ScratchText name;
    float x;
};

constexpr Award AWARDS[] = {
    {"SC_Main_Award1.png", {"88,000遊戲幣", "88,000 Coins"}, -117},
    {"SC_Main_Award2.png", {"100,000遊戲幣", "100,000 Coins"}, 0},
    {"SC_Main_Award3.png", {"NTD15,000(USD500)", "NTD15,000(USD500)"}, 117},
};

constexpr Point RULES_PAGE{6, 10};
constexpr Size PAPER_SIZE{692, 348};
constexpr Point PAPER_CORNER{-173, -87};
constexpr Point RULES_TITLE{-2, 77};
constexpr float RULES_TITLE_FONT = 22;
constexpr float RULE_FONT = 17;
constexpr float RULE_WIDTH = 640;
constexpr float RULE_NUMBER_X = -166;
constexpr float RULE_TEXT_X = -157;
/// The top of each rule, and last the foot of the page.
constexpr float CHINESE_RULE_TOPS[] = {72, 58, 36, 23, 10, -23, -36, -50, -72, -87};
// Rule i lies between entries i and i + 1, so these ten entries serve at most nine rules, and one
// more rule needs one more entry in both arrays.
constexpr float ENGLISH_RULE_TOPS[] = {72, 58, 36, 23, 10, -8, -21, -35, -57, -87};

constexpr ScratchText FROM_TODAY{"即日起", "From today to"};
constexpr ScratchText FROM_TODAY_UNTIL{"即日起~%s止", "From today to ~ %s"};
constexpr ScratchText OFFER{
    "兌換遊戲幣即可獲得刮刮卡~買越多刮越多~",
    "Buy Coins, get ScratchCards free~\nThe more Coins you buy, the more ScratchCards you get~"};
constexpr ScratchText CHANCE{"以下大獎就有機會是你的！", "Chance to win big prizes below!"};
constexpr ScratchText NOTE{"注意事項", "Note"};

} // namespace

ScratchMainFrame::ScratchMainFrame(const std::string& expiry, bool isExpired, const Actions& actions)
    : ScratchFrame("SC_Main", "SC_Main_Bg.png", 0, GRID)
{
    BuildAwards(expiry);
    BuildRules();
    // GetTouchAreas skips a hidden button, so the mask gets no opening for it.
    AddButton("AgainBtn", At(AGAIN), BUTTON_Z, actions.again)->setVisible(!isExpired);
    AddButton("BuyMoreBtn", At(BUY_MORE), BUTTON_Z, actions.buyMore)->setVisible(expiry.empty());
    m_content = AddButton("ContentBtn", At(PAGE_SWITCH), BUTTON_Z, [this] { ShowRules(false); });
    m_explain = AddButton("ExplainBtn", At(PAGE_SWITCH), BUTTON_Z, [this] { ShowRules(true); });
    AddButton("CloseBtn", At(CLOSE), BUTTON_Z, actions.close);
    // Has to follow the building of both pages and both switch buttons, all of which it touches.
    // The frame opens on the prizes.
    ShowRules(false);
    // Pictures looked up by name must be added above this line.
    DropSheets();
}

void ScratchMainFrame::BuildAwards(const std::string& expiry)
{
    m_awards = AddAt(this, Node::create(), AWARDS_PAGE_POINTS, {}, PAGE_Z);
    for (const Award& award : AWARDS)
    {
        AddPicture(m_awards, award.picture, At({award.x, AWARD_Y}));
        Label* name = AddText(m_awards, "", {AWARD_FONT, Colors::YELLOW, true}, At({award.x, AWARD_NAME_Y}));
        SetTextWithin(*name, award.name.Get(), AWARD_NAME_ROOM);
    }

    AddPicture(m_awards, "SC_Main_Banner.png", At(BANNER));
    const auto addLine = [this](const std::string& text, float offset) {
        Label* line = AddText(m_awards, "", {BANNER_FONT, Colors::WHITE, true}, At({BANNER.x, BANNER.y + offset}));
        SetTextWithin(*line, text, BANNER_LINE_ROOM);
    };
    // The three lines stand at grid heights 89, 70 and 51.
    addLine(expiry.empty() ? FROM_TODAY.Get() : Vaskor::Sprintf(FROM_TODAY_UNTIL.Get(), expiry), BANNER_LINE_STEP);
    addLine(OFFER.Get(), 0);
    addLine(CHANCE.Get(), -BANNER_LINE_STEP);
}

void ScratchMainFrame::BuildRules()
{
    m_rules = AddAt(this, Node::create(), At(RULES_PAGE), {}, PAGE_Z);
    const Size paper = RescaleSize(PAPER_SIZE);
    AddAt(m_rules, ColorLayer::create(withAlpha(Colors::WHITE, OPAQUE), paper.width, paper.height), At(PAPER_CORNER));
    AddText(m_rules, NOTE.Get(), {RULES_TITLE_FONT}, At(RULES_TITLE));

    const auto& tops = MultiLanguage::Instance().IsChineseLanguage() ? CHINESE_RULE_TOPS : ENGLISH_RULE_TOPS;
    for (std::size_t i = 0; i < SCRATCH_RULES.size(); ++i)
    {
        const bool isLast = i + 1 == SCRATCH_RULES.size();
        const TextStyle style{static_cast<float>(RescaleValue(RULE_FONT)), isLast ? Colors::RED : Colors::BLACK};
        // The height is the gap down to the next top, turned from grid units into the design
        // pixels that AddParagraph takes. The fifth rule gets 10 - (-23) = 33 units in Chinese and
        // 10 - (-8) = 18 in English.
        const Size room{RULE_WIDTH, At({0, tops[i] - tops[i + 1]}).y * GetScaleFactor()};
        // The number is a paragraph of its own, so the wrapped lines of the rule stay indented
        // beside it.
        AddParagraph(m_rules, std::to_string(i + 1) + ".", style, At({RULE_NUMBER_X, tops[i]}), room);
        AddParagraph(m_rules, SCRATCH_RULES[i].Get(), style, At({RULE_TEXT_X, tops[i]}), room);
    }
}

void ScratchMainFrame::ShowRules(bool isShown)
{
    m_rules->setVisible(isShown);
    m_content->setVisible(isShown);
    m_awards->setVisible(!isShown);
    m_explain->setVisible(!isShown);
}

} // namespace KxMobile
