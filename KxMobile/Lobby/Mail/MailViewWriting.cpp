// The mail panel's frame for a new mail or a reply.

#include "KxMobile/Lobby/Mail/MailView.h"

#include "Engine/Widgets/EditBox.h"
#include "KxMobile/Lobby/Mail/MailLook.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Placement.h"

using namespace Engine;

namespace KxMobile
{

namespace
{

// Fractions of the panel. The two lines are placed from the body's centre.
constexpr Point BODY_SHARE{0.85, 0.6};
// Added as a share of the panel to the rescaled BELOW_BANNER point. On a panel 600 high it moves
// the body's centre by -90.
constexpr Point BODY_OFFSET{0, -0.15};
constexpr Point LINE_SHARE{0.6, 0.1};
constexpr Point TITLE_OFFSET{0.125, 0.4};
constexpr Point RECEIVER_OFFSET{0.125, 0.55};

constexpr float CONTENT_BOX_HEIGHT = 52;
constexpr char SEND_TIMER[] = "Send";
constexpr float SEND_DELAY_SECONDS = 0.5F;

struct Field
{
    const char* placeholderKey;
    int maxCharacters;
    InputMode mode;
    ReturnKey returnKey;
};

constexpr Field RECEIVER_FIELD{"MAIL_INPUT_RECEIVER", 14, InputMode::SINGLE_LINE, ReturnKey::DONE};
constexpr Field TITLE_FIELD{"MAIL_INPUT_TITLE", 23, InputMode::SINGLE_LINE, ReturnKey::DONE};
constexpr Field CONTENT_FIELD{"MAIL_INPUT_CONTENT", 200, InputMode::ANY, ReturnKey::GO};

Ref<EditBox> CreateBox(const Field& field, Size size)
{
    auto box = EditBox::create(size, NineSliceSprite::create("alpha_edit.png"));
    box->setFontColor(Colors::BLACK);
    box->setPlaceHolder(SystemText(field.placeholderKey));
    box->setMaxLength(field.maxCharacters);
    box->setInputMode(field.mode);
    box->setInputFlag(InputFlag::SENSITIVE);
    box->setReturnKey(field.returnKey);
    return box;
}

} // namespace

// The three boxes are kept in members because SendMailEvent reads them later. Title and receiver
// are filled in from the arguments, while the content starts with nothing but its placeholder.
void MailView::ShowWriteMailFrame(const std::string& title, const std::string& receiver)
{
    BeginFrame(Mode::WRITING, [this] { ShowMailListFrame(true); },
               {{"Mail_Btn_SendMail_Normal.png", "Mail_Btn_SendMail_Selected.png", [this] { SendMailEvent(); }}});
    m_contentNode->setPosition(DisplayFix::Center());

    const Size panel = GetDisplaySize();
    const Size body{panel.width * BODY_SHARE.x, panel.height * BODY_SHARE.y};
    const Point bodyCentre = RescalePoint(MailLook::BELOW_BANNER) + panel.pointAt(BODY_OFFSET);
    AddAt(m_contentNode, MailLook::CreateInputBackground(body), bodyCentre);
    // Lines the box up with the top edge of the body. With a body 360 high the centre goes up by
    // (360 - 52) / 2 = 154, and half the box, 26, brings its top to 180.
    m_contentBox = AddAt(m_contentNode, CreateBox(CONTENT_FIELD, {body.width, CONTENT_BOX_HEIGHT}),
                         bodyCentre + Point(0, (body.height - CONTENT_BOX_HEIGHT) / 2));

    const auto addLine = [&](const Field& field, Point offset, const std::string& captionStem) {
        const Size size{panel.width * LINE_SHARE.x, panel.height * LINE_SHARE.y};
        const Point centre = bodyCentre + panel.pointAt(offset);
        const char* ending = MultiLanguage::Instance().IsChineseLanguage() ? "cht.png" : "en.png";
        // The caption is anchored at its left middle, so it starts at the body's left edge
        // whatever its width, level with its line.
        AddAt(m_contentNode, Sprite::create(captionStem + ending), {bodyCentre.x - body.width / 2, centre.y}, {0, 0.5});
        AddAt(m_contentNode, MailLook::CreateInputBackground(size), centre);
        return AddAt(m_contentNode, CreateBox(field, size), centre);
    };
    m_receiverBox = addLine(RECEIVER_FIELD, RECEIVER_OFFSET, "Mail_Bg_Receiver_");
    m_titleBox = addLine(TITLE_FIELD, TITLE_OFFSET, "Mail_Bg_Title_");
    m_receiverBox->setText(receiver);
    m_titleBox->setText(title);
}

void MailView::SendMailEvent()
{
    // Drops a tap while an earlier one is still waiting for its timer, so that quick taps send one
    // mail.
    if (isScheduled(SEND_TIMER))
        return;
    ShowWaitingBox("MAIL_MSG_SENDING");
    // The texts are read when the timer fires, not at the tap, so the boxes must still exist then.
    const auto send = [this](float) {
        m_model->SendMailREQ(m_receiverBox->getText(), m_titleBox->getText(), m_contentBox->getText());
    };
    scheduleOnce(SEND_TIMER, send, SEND_DELAY_SECONDS);
}

} // namespace KxMobile
