// The mail panel's frame that shows one mail.

#include "KxMobile/Lobby/Mail/MailView.h"

#include "KxMobile/Common/MsgBox/MsgBoxMgr.h"
#include "KxMobile/Lobby/Mail/MailLook.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Placement.h"
#include "KxMobile/UI/Scrolling/ScrollPanel.h"
#include "Vaskor/Text/FillTemplate.h"

using namespace Engine;

namespace KxMobile
{

namespace
{

// UpdateMailContent finds the sheet again by this tag when the content arrives.
constexpr int SHEET_TAG = 100;
/// Of the panel.
constexpr Point SHEET_SHARE{0.85, 0.9};
/// Of the sheet's height; the heading has the rest.
constexpr float BODY_SHARE = 0.75F;
constexpr Color4 SEPARATOR_COLOR{183, 202, 170, 255};
constexpr float SEPARATOR_HEIGHT = 4;
constexpr float MARGIN = 10;
constexpr float BODY_WIDTH = 670;
constexpr float FONT_SIZE = 34;
constexpr float TITLE_FONT_SIZE = 40;
constexpr float REQUEST_DELAY_SECONDS = 0.5F;

// Takes a copy, since TranslateCoinUnit changes its argument in place and the model's text has to
// stay as it is.
std::string WithCoinUnit(std::string text)
{
    MultiLanguage::Instance().TranslateCoinUnit(text);
    return text;
}

void AddHeading(Node* sheet, const std::string& sender, const std::string& title, std::int32_t time)
{
    const Point corner = DisplayFix::LeftTop(sheet) + Point(MARGIN, -MARGIN);
    const Label* from =
        AddAt(sheet, MailLook::CreateLabel(Vaskor::FillTemplate("寄件者：%s", sender), FONT_SIZE), corner, {0, 1});
    // The title starts where the sender's line ends, so its place follows from that label's
    // height.
    AddAt(sheet, MailLook::CreateLabel(title, TITLE_FONT_SIZE), corner - Point(0, from->getContentSize().height),
          {0, 1});
    AddAt(sheet, MailLook::CreateLabel(MailLook::DateText(time), FONT_SIZE),
          DisplayFix::RightTop(sheet) - Point(MARGIN, MARGIN), {1, 1});
}

void AddBody(Node* sheet, const std::string& text)
{
    const Size size = sheet->getContentSize();
    // Leaves a margin all round, below the separator too: a sheet of 1000 x 600 gets a panel of
    // 980 x 430 at (10, 10), which ends 10 below the separator at 450.
    const auto panel = ScrollPanel::CreateScrollPanel(static_cast<int>(size.width - 2 * MARGIN),
                                                      static_cast<int>(size.height * BODY_SHARE - 2 * MARGIN));
    AddAt(sheet, panel, {MARGIN, MARGIN}, {});
    const auto label = MailLook::CreateLabel(text, FONT_SIZE);
    // The width has to be set before the size is read, so that the panel is given the height of
    // the wrapped text.
    label->setDimensions({BODY_WIDTH, 0});
    panel->AddNodeOnPanel(label, {{}, label->getContentSize()});
}

} // namespace

void MailView::ShowReadMailFrame(int mailId)
{
    BeginFrame(Mode::READING, [this] { ShowMailListFrame(false); },
               {{MailLook::DELETE_BUTTON.normal, MailLook::DELETE_BUTTON.pressed, [this] { PressDeleteMailEvent(); }},
                {"Mail_Btn_Reply_Normal.png", "Mail_Btn_Reply_Selected.png", [this] { PressReplyMailEvent(); }}});
    m_contentNode->setPosition(DisplayFix::Center() + RescalePoint(MailLook::BELOW_BANNER));

    // A display size of 1280 x 700 gives a sheet of 1088 x 630, with the separator at a height of
    // 472.5.
    const Point extent = GetDisplaySize().pointAt(SHEET_SHARE);
    if (Node* sheet = AddAt(m_contentNode, MailLook::CreateInputBackground({extent.x, extent.y}), {}))
    {
        sheet->setTag(SHEET_TAG);
        AddAt(sheet, ColorLayer::create(SEPARATOR_COLOR, extent.x, SEPARATOR_HEIGHT), {0, extent.y * BODY_SHARE});
    }

    m_requestedId = mailId;
    // Until the content arrives no mail counts as shown, so the delete button does nothing and a
    // reply starts blank.
    m_shownMail = {};
    ShowWaitingBox("MAIL_MSG_READING");
    // The timer is on m_contentNode, so leaving the frame within the half second drops the
    // request.
    m_contentNode->scheduleOnce(
        "RequestContent", [this, mailId](float) { m_model->GetMailContentREQ(mailId); }, REQUEST_DELAY_SECONDS);
}

void MailView::UpdateMailContent(int mailId)
{
    UpdateBadge();
    Node* sheet = m_contentNode->getChildByTag(SHEET_TAG);
    // Content may come for a mail that the player has left. It may also come twice, and without
    // the check of m_shownMail.id a second heading and body would be laid over the first.
    if (m_mode != Mode::READING || mailId != m_requestedId || m_shownMail.id || !sheet)
        return;

    const MAIL_DESC_DATA head = m_model->GetMailDescWithIndex(mailId);
    // Kept for the reply and delete buttons, with the coin unit in the title already translated.
    m_shownMail = {mailId, head.peerName, WithCoinUnit(head.title)};
    AddHeading(sheet, m_shownMail.sender, m_shownMail.title, head.time);
    AddBody(sheet, WithCoinUnit(m_model->GetMailContentWithIndex(mailId).text));
    MsgBoxMgr::GetInstance().CloseTopBox();
}

void MailView::PressReplyMailEvent()
{
    ShowWriteMailFrame(m_shownMail.id ? "Re:" + m_shownMail.title : "", m_shownMail.sender);
}

void MailView::PressDeleteMailEvent()
{
    // Also guards the capture below, as an empty optional must not be dereferenced. The id is
    // copied there, so the question stays tied to this mail.
    if (!m_shownMail.id)
        return;
    MsgBoxMgr::GetInstance().RequestMsgBox(MsgBoxKind::CONFIRM_CANCEL, SystemText("MAIL_MSG_WANT_DELETE"), this,
                                           [this, mailId = *m_shownMail.id] { CkeckDeleteMailEvent(mailId); });
}

} // namespace KxMobile
