/*
 * Fills m_award, the node that holds the body of a prize page. ShowMsgAward records the award
 * type, empties the node and adds either a single coin picture or what BuildCashAward, BuildChoice
 * or BuildEmailPage makes. The builders keep no pointers to what they add, so clearing m_award is
 * enough to be rid of the page before. Figures come from the prize record, and wording from
 * ScratchText in the device's language. Two measures are in use: At takes points on the frame's
 * grid, and RescalePoint takes design pixels.
 */
#include "Engine/Actions/Actions.h"
#include "Engine/Nodes/ColorLayer.h"
#include "KxMobile/Lobby/ScratchCard/ScratchMessageFrame.h"
#include "KxMobile/Lobby/ScratchCard/ScratchTexts.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Labels/TextFit.h"
#include "KxMobile/UI/Placement.h"
#include "Vaskor/Text/Sprintf.h"

using namespace Engine;
using Vaskor::Sprintf;

namespace KxMobile
{

namespace
{

constexpr float GLOW_TURN_SECONDS = 3;
constexpr float FULL_TURN = 360;
// The rate is fixed, and the division is between whole numbers: 20000 NTD shows as USD666, and
// anything under 30 NTD as USD0.
constexpr int NTD_PER_USD = 30;

// The cash page, on the grid.
constexpr Point CASH_PICTURE{0, -10};
constexpr Point CASH_TITLE{0, 50};
constexpr Point CASH_IN_USD{0, -77};
constexpr float CASH_FONT = 50;

// The choice page, in design pixels.
constexpr Point CHOICE_SHIFT{0, -40};
constexpr Size VEIL_SIZE{340, 340};
constexpr Color4 VEIL_COLOR{245, 255, 219, 200};
constexpr Point CHOICE_TITLE{0, 130};
constexpr Point CHOICE_PROMPT{0, 100};
constexpr float CHOICE_TITLE_FONT = 38;
constexpr float HEADING_FONT = 26;
constexpr float LINE_FONT = 22;
constexpr float CHOICE_LEFT = -160;
constexpr Size CHOICE_LINE_ROOM{490, 44};

// The e-mail page, in design pixels.
constexpr Point EMAIL_PROMPT{0, 116};
constexpr float EMAIL_PROMPT_FONT = 28;
constexpr Point UNDERLINE{4, 60};
constexpr float UNDERLINE_FONT = 12;
constexpr int UNDERLINE_DASHES = 27;
constexpr Point EMAIL_ADVICE{4, 28};
constexpr Size EMAIL_ADVICE_ROOM{640, 52};
constexpr float NOTE_MARK_X = -260;
constexpr float NOTE_TEXT_X = -244;
// It is negative because y grows upwards, so the next note stands lower. It must stay larger than
// the height of NOTE_ROOM, 88, or a note that fills its room would run into the next.
constexpr float NOTE_STEP = -90;
constexpr Size NOTE_ROOM{500, 88};
constexpr float CHINESE_NOTE_FONT = 16;
constexpr float ENGLISH_NOTE_FONT = 24;
/// The rules on taxes and on fees.
constexpr std::size_t NOTED_RULES[] = {4, 5};

constexpr const char* IN_USD = "(USD%d)";
constexpr ScratchText CASH_PRIZE{"現金大獎%d元!!", "%d NTD!!"};
constexpr ScratchText CHOOSE{"請您選擇以下領獎方式", "Please choice a way to reclaim your prize"};
constexpr ScratchText AS_COINS{"我要兌換遊戲幣，躍升百萬富翁：", "Redeem to Coins:"};
constexpr ScratchText COINS_AND_BONUS{"直接兌換 %s 遊戲幣，再送您 %s 遊戲幣", "Redeem to %s Coins, and get %s more"};
constexpr ScratchText COINS_IN_ALL{"(共領 %s 遊戲幣)", "Coins as bouns.（Total %s Coins）"};
constexpr ScratchText AS_CASH{"我要領取現金大獎：", "Cash out"};
constexpr ScratchText GIVE_EMAIL{"請填寫正確的E-mail資料後，會有專人", "Please enter your E-mail"};
constexpr ScratchText WE_CONTACT{"寄E-mail與您聯繫", "We'll contact with you."};
constexpr ScratchText ENTER_EMAIL{"請輸入您的E-mail：", "Please enter your E-mail:"};
constexpr ScratchText CHECK_EMAIL{"（請確認您所填E-mail是否無誤，近日會有專員與您聯繫）",
                                  "( Make sure you enter the correct E-mail address\n, we'll contact with you soon )"};

} // namespace

// One turn of 360 degrees in three seconds, repeated without end, gives a steady 120 degrees a
// second with no jump between rounds. The node is returned for a caller that has to move or hide
// it later.
Node* ScratchMessageFrame::AddGlow(Node* parent, Point position, int z)
{
    Node* glow = AddPicture(parent, "SC_Award_Effect.png", position, z);
    glow->runAction(RepeatForever::create(RotateBy::create(GLOW_TURN_SECONDS, FULL_TURN)));
    return glow;
}

// The prize is read for the cash and the choice pages alone; for the other types its contents
// don't matter.
void ScratchMessageFrame::ShowMsgAward(MSG_AWARD_TYPE type, const Kx2::ScratchCardPrize& prize)
{
    m_awardType = type;
    // Without this the new page would be drawn over the old one, since the builders only add.
    m_award->removeAllChildren();
    m_award->setVisible(true);
    switch (type)
    {
    case AWARD_COINS:
        AddPicture(m_award, "SC_Lumcoin_Big.png", {});
        break;
    case AWARD_RARE_COINS:
        AddPicture(m_award, "SC_Lumcoin_Super.png", {});
        break;
    case AWARD_CASH:
        BuildCashAward(prize);
        break;
    case AWARD_CHOICE:
        BuildChoice(prize);
        break;
    case AWARD_EMAIL:
        BuildEmailPage();
        break;
    }
}

// An amount of 3000 gives "3000 NTD!!" above the picture and "(USD100)" below it.
void ScratchMessageFrame::BuildCashAward(const Kx2::ScratchCardPrize& prize)
{
    AddPicture(m_award, "SC_Cash_Super.png", At(CASH_PICTURE));
    AddText(m_award, Sprintf(CASH_PRIZE.Get(), prize.amount), {CASH_FONT}, At(CASH_TITLE));
    AddText(m_award, Sprintf(IN_USD, prize.amount / NTD_PER_USD), {CASH_FONT, Colors::YELLOW, true}, At(CASH_IN_USD));
}

void ScratchMessageFrame::BuildChoice(const Kx2::ScratchCardPrize& prize)
{
    // The page has a node of its own, so that CHOICE_SHIFT moves the glow, the veil and the lines
    // together, and their positions can be counted from the page's centre.
    Node* page = AddAt(m_award, Node::create(), RescalePoint(CHOICE_SHIFT));
    AddGlow(page, {}, 0);
    AddPicture(page, "SC_Cash_Super.png", {});
    const Size veil = RescaleSize(VEIL_SIZE);
    // The layer is placed by its lower left corner, so half its size is taken off to centre it: an
    // unscaled veil of 340 by 340 starts at (-170, -170).
    AddAt(page, ColorLayer::create(VEIL_COLOR, veil.width, veil.height), -veil.getCenter());

    // There is room for one amount here, where the cash page shows two: NTD for Chinese, USD for
    // other languages.
    const std::string title = MultiLanguage::Instance().IsChineseLanguage()
                                  ? Sprintf(CASH_PRIZE.chinese, prize.amount)
                                  : Sprintf(IN_USD, prize.amount / NTD_PER_USD);
    // The two lines are close, so each stands clear of the other's side.
    AddText(page, title, {CHOICE_TITLE_FONT, Colors::YELLOW, true}, RescalePoint(CHOICE_TITLE))
        ->setAnchorPoint({0.5, 0.25});
    AddText(page, CHOOSE.Get(), {HEADING_FONT}, RescalePoint(CHOICE_PROMPT));

    // The rate is a 64-bit number, so the product is too, and a large prize isn't cut to 32 bits.
    const auto coins = [&prize](std::int64_t rate) { return std::to_string(prize.amount * rate); };
    // From top to bottom: three lines for taking coins, then three for taking cash. The total in
    // the third line is asked of the prize, not added up here from the two figures above it.
    const struct
    {
        std::string text;
        float font;
        float y;
    } lines[] = {
        {AS_COINS.Get(), HEADING_FONT, 40},
        {Sprintf(COINS_AND_BONUS.Get(), coins(prize.COINS_PER_CASH), coins(prize.BONUS_PER_CASH)), LINE_FONT, 5},
        {Sprintf(COINS_IN_ALL.Get(), std::to_string(prize.GetExchangeValue())), LINE_FONT, -20},
        {AS_CASH.Get(), HEADING_FONT, -70},
        {GIVE_EMAIL.Get(), LINE_FONT, -100},
        {WE_CONTACT.Get(), LINE_FONT, -130},
    };
    for (const auto& line : lines)
    {
        // The label starts empty and gets its text from SetTextWithin, which keeps it inside
        // CHOICE_LINE_ROOM. The left anchor keeps the lines flush at CHOICE_LEFT, however long
        // they are.
        Label* label = AddText(page, "", {line.font}, RescalePoint({CHOICE_LEFT, line.y}));
        label->setAnchorPoint({0, 0.5});
        SetTextWithin(*label, line.text, CHOICE_LINE_ROOM);
    }
}

void ScratchMessageFrame::BuildEmailPage()
{
    AddText(m_award, ENTER_EMAIL.Get(), {EMAIL_PROMPT_FONT}, RescalePoint(EMAIL_PROMPT));
    // The rule under the address is itself text: one dash here and 26 more from the loop, each
    // after a space, make UNDERLINE_DASHES.
    std::string underline = "＿";
    for (int i = 1; i < UNDERLINE_DASHES; ++i)
        underline += " ＿";
    AddText(m_award, underline, {UNDERLINE_FONT}, RescalePoint(UNDERLINE));
    SetTextWithin(*AddText(m_award, "", {LINE_FONT}, RescalePoint(EMAIL_ADVICE)), CHECK_EMAIL.Get(), EMAIL_ADVICE_ROOM);

    const float font = MultiLanguage::Instance().IsChineseLanguage() ? CHINESE_NOTE_FONT : ENGLISH_NOTE_FONT;
    float y = 0;
    // These are indices from zero, so 4 and 5 are the fifth and sixth entries of SCRATCH_RULES.
    // The first note hangs at y 0 and the second at -90.
    for (const std::size_t rule : NOTED_RULES)
    {
        // The mark hangs from its top edge at the same y as its note, so the two stay side by side
        // whichever font was chosen.
        AddText(m_award, "※", {font}, RescalePoint({NOTE_MARK_X, y}))->setAnchorPoint({0.5, 1});
        AddParagraph(m_award, SCRATCH_RULES[rule].Get(), {font}, RescalePoint({NOTE_TEXT_X, y}), NOTE_ROOM);
        y += NOTE_STEP;
    }
}

} // namespace KxMobile
