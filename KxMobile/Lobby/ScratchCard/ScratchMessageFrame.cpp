/*
 * Shows the steps of a claim as pages of one frame: a prize, a list of prizes, the choice between
 * coins and cash, the check before sending, and a result. The constructor makes the parts once;
 * each page calls StartPage to hide them and bring back those it needs, then fills them in. The
 * player's decision lives in m_selection and the e-mail box, and TakeAgreement turns both into the
 * record that is sent.
 */
#include "KxMobile/Lobby/ScratchCard/ScratchMessageFrame.h"

#include "KxMobile/Common/Facades/DeviceCross.h"
#include "KxMobile/Lobby/ScratchCard/ScratchTexts.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/Platform/ResourceNames/Fonts.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Labels/TextFit.h"
#include "KxMobile/UI/Placement.h"
#include "Vaskor/Text/Sprintf.h"

using namespace Engine;
using ResourceNames::FONT_COURIER;
using Vaskor::Sprintf;

namespace KxMobile
{

namespace
{

enum Depth
{
    BACKGROUND_Z = 100010,
    GLOW_Z = 100020,
    AWARD_Z = 100030,
    PRIZE_LABEL_Z = 100040,
    BUTTON_Z = 100050,
    TEXT_Z = 100060
};

// Positions are on the grid; rooms and fonts are in design pixels.
constexpr Size GRID{392, 300};
constexpr Point AWARD{0, 20};
constexpr Point PRIZE_LABEL_POINTS{0, -100};
constexpr float PRIZE_FONT = 32;
constexpr Point OK{0, -96};
constexpr Point BEFORE{-60, -96};
constexpr Point SEND{60, -96};
constexpr Point COINS_CHOICE{-110, 20};
constexpr Point CASH_CHOICE{-110, -35};
constexpr Point LIST{0, 8};
constexpr Point RESULT{0, -13};
constexpr Size MESSAGE_ROOM{660, 320};
constexpr float MESSAGE_FONT = 28;
constexpr Point EMAIL{0, 56};
constexpr Size EMAIL_SIZE{562, 34};
constexpr Size EMAIL_TOUCH_SIZE{408, 30};
constexpr int LONGEST_EMAIL = 254;

constexpr ScratchText LIST_HEADING{"全部刮刮卡~刮中以下獎項:\n", "You got all prizes below: \n"};
constexpr ScratchText LIST_ENTRY{"%5d遊戲幣x%3d", "%5d Coins x%3d"};
constexpr ScratchText CONFIRM_EXCHANGE{"您確定要直接兌換為%s遊戲幣後領取嗎?\n(兌換比例為1:110)",
                                       "Are you sure to redeem prize to %s Coins?（Exchange rate is 1：110）"};
constexpr ScratchText ENTER_HERE{"請點這裡", "Enter here"};
constexpr ScratchText BAD_EMAIL{"e-mail格式不符，請重新輸入", "E-mail incorrect, please try again"};

} // namespace

ScratchMessageFrame::ScratchMessageFrame(const Actions& actions)
    : ScratchFrame("SC_Msg", "SC_Award_Bg.png", BACKGROUND_Z, GRID)
{
    m_glow = AddGlow(this, At(AWARD), GLOW_Z);
    m_award = AddAt(this, Node::create(), At(AWARD), {}, AWARD_Z);
    m_prizeLabel =
        AddText(this, "", {PRIZE_FONT, Colors::YELLOW, true, FONT_COURIER}, PRIZE_LABEL_POINTS, PRIZE_LABEL_Z);
    m_ok = AddButton("OkBtn", At(OK), BUTTON_Z, actions.ok);
    m_select = AddButton("SelectBtn", At(CASH_CHOICE), BUTTON_Z,
                         [this] { Select(m_selection == GET_AS_COINS ? GET_AS_CASH : GET_AS_COINS); });
    m_checkMark = AddPicture(this, "SelectOkBtn.png", At(COINS_CHOICE), BUTTON_Z);
    m_before = AddButton("BeforeBtn", At(BEFORE), BUTTON_Z, actions.before);
    m_send = AddButton("SendBtn", At(SEND), BUTTON_Z, actions.send);
    m_message = AddText(this, "NULL", {MESSAGE_FONT, Colors::BLACK, false, FONT_COURIER}, {}, TEXT_Z);
    m_message->setDimensions({RescaleValue(MESSAGE_ROOM.width), 0});

    m_email = AddAt(this, EditBox::create(RescaleSize(EMAIL_SIZE), nullptr), At(EMAIL), ANCHOR_CENTER, TEXT_Z);
    m_email->setFont(FONT_COURIER, static_cast<float>(RescaleValue(MESSAGE_FONT)));
    m_email->setCentered(true);
    m_email->setInputMode(InputMode::EMAIL_ADDRESS);
    m_email->setMaxLength(LONGEST_EMAIL);
    // The box takes no touches itself; Touch starts and ends the editing, so that it can clear the
    // text first.
    m_email->setTouchEnabled(false);
    // StartPage goes through all the parts, so they have to exist by now.
    StartPage({});
}

void ScratchMessageFrame::StartPage(std::initializer_list<Node*> shown)
{
    for (Node* part : std::initializer_list<Node*>{m_glow, m_award, m_prizeLabel, m_ok, m_select, m_checkMark, m_before,
                                                   m_send, m_message, m_email})
        part->setVisible(false);
    for (Node* part : shown)
        part->setVisible(true);
    // Forgets the award of an earlier page on this frame, so OK under a list or a result cannot
    // lead back to the choice. Calls to ShowMsgAward therefore follow StartPage.
    m_awardType.reset();
}

void ScratchMessageFrame::ShowMessage(const std::string& text, Point at)
{
    SetTextWithin(*m_message, text, MESSAGE_ROOM);
    m_message->setPosition(At(at));
    m_message->setVisible(true);
}

void ScratchMessageFrame::ShowPrize(const Kx2::ScratchCardPrize& prize)
{
    StartPage({m_glow, m_ok});
    // A cash prize goes without the coin label, and its OK leads to the choice of how to take it.
    if (!prize.code.IsMoney())
        return ShowMsgAward(AWARD_CASH, prize);
    ShowMsgAward(prize.isRare ? AWARD_RARE_COINS : AWARD_COINS, prize);
    m_prizeLabel->setString(Sprintf("%d%s", prize.amount, LocalizedText("STRING_GAME_COIN_UNIT")));
    m_prizeLabel->setVisible(true);
}

void ScratchMessageFrame::ShowPrizeList(const std::vector<Kx2::ScratchCardCategory>& prizes)
{
    std::string text = LIST_HEADING.Get();
    // Entries go two to a line, with a space after the first and a break after the second. The
    // padding keeps columns even: 500 coins won twice reads "  500 Coins x  2".
    for (std::size_t i = 0; i < prizes.size(); ++i)
        text += Sprintf(LIST_ENTRY.Get(), prizes[i].amount, prizes[i].total) + (i % 2 == 0 ? ' ' : '\n');
    StartPage({m_ok});
    ShowMessage(text, LIST);
}

void ScratchMessageFrame::ShowChoice(const Kx2::ScratchCardPrize& prize)
{
    StartPage({m_ok, m_select, m_checkMark});
    // The frame is reused when the player comes back from the check, so an earlier choice of cash
    // is reset here.
    Select(GET_AS_COINS);
    ShowMsgAward(AWARD_CHOICE, prize);
}

void ScratchMessageFrame::Select(GET_MONEY_MODE selection)
{
    m_selection = selection;
    // The mark stands on the chosen row and the button on the other: for coins, at grid heights 20
    // and -35.
    m_checkMark->setPosition(At(selection == GET_AS_COINS ? COINS_CHOICE : CASH_CHOICE));
    m_select->setPosition(At(selection == GET_AS_COINS ? CASH_CHOICE : COINS_CHOICE));
}

void ScratchMessageFrame::ShowCheck(const Kx2::ScratchCardPrize& prize, GET_MONEY_MODE selection,
                                    const std::string& email)
{
    StartPage({m_before, m_send});
    // The view builds a new frame for this page, so the choice made on the old one is handed over
    // for TakeAgreement.
    m_selection = selection;
    if (selection == GET_AS_COINS)
        return ShowMessage(Sprintf(CONFIRM_EXCHANGE.Get(), std::to_string(prize.GetExchangeValue())), {});
    ShowMsgAward(AWARD_EMAIL, prize);
    // The prompt becomes the box's own text, so if left untouched it goes through CheckEmail like
    // an address.
    SetEmail(email.empty() ? ENTER_HERE.Get() : email, Colors::BLUE);
    m_email->setVisible(true);
}

void ScratchMessageFrame::ShowResult(const std::string& text)
{
    StartPage({m_ok});
    ShowMessage(text, RESULT);
}

std::optional<Kx2::ScratchCardWebPrizeAgreement> ScratchMessageFrame::TakeAgreement()
{
    // Editing ends before the text is read, so that the check and the record see the finished
    // input.
    m_email->endEditing();
    // Only a cash claim depends on the address. On failure the error replaces what was typed, and
    // the empty result makes OnMsgSend keep the page open.
    if (m_selection == GET_AS_CASH && !DeviceCross::Instance().CheckEmail(m_email->getText()))
    {
        SetEmail(BAD_EMAIL.Get(), Colors::RED);
        return std::nullopt;
    }
    return {{.exchange = m_selection == GET_AS_COINS, .email = m_email->getText()}};
}

void ScratchMessageFrame::SetEmail(const std::string& text, Color3 color)
{
    m_email->setFontColor(color);
    m_email->setText(text);
}

void ScratchMessageFrame::Touch(Point world)
{
    if (!m_email->isVisible())
        return;
    if (!Rect({}, RescaleSize(EMAIL_TOUCH_SIZE)).containsPoint(m_email->convertToNodeSpace(world)))
        return m_email->endEditing();
    // Clears a prompt or an error, but also an address that was filled in, so typing starts
    // afresh.
    SetEmail("", Colors::BLUE);
    m_email->beginEditing();
}

std::vector<Rect> ScratchMessageFrame::GetTouchAreas() const
{
    std::vector<Rect> areas = ScratchFrame::GetTouchAreas();
    const Size size = RescaleSize(EMAIL_TOUCH_SIZE);
    // The box is not among the recorded buttons, so without this entry the mask would have no
    // opening for it.
    if (m_email->isVisible())
        areas.emplace_back(m_email->getWorldBoundingBox().getCenter() - size.getCenter(), size);
    return areas;
}

} // namespace KxMobile
