#include "KxMobile/Common/Login/LoginView.h"

#include "Engine/Menus/Menu.h"
#include "Engine/Menus/MenuItemImage.h"
#include "KxMobile/Common/Facades/DeviceCross.h"
#include "KxMobile/Common/MsgBox/MsgBoxMgr.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Placement.h"

namespace KxMobile
{
namespace
{

using namespace Engine;

constexpr int ACCOUNT_CHARACTERS = 16;
constexpr int PASSWORD_CHARACTERS = 15;
constexpr int CODE_CHARACTERS = 4;
// What the login record has room for.
constexpr std::size_t ACCOUNT_BYTES = 16;
constexpr std::size_t PASSWORD_BYTES = 14;

constexpr Point BOX_ANCHOR{0, 1};

} // namespace

EditBox* LoginView::AddBox(const Rect& rect, int maxLength, InputMode mode, InputFlag flag)
{
    const Size screen = GetVisibleSize();
    const auto box = EditBox::create({screen.width * rect.size.width, screen.height * rect.size.height},
                                     NineSliceSprite::create("white_edit.png"));
    box->setMaxLength(maxLength);
    box->setInputMode(mode);
    box->setInputFlag(flag);
    box->setFontColor(Colors::BLACK);
    box->setReturnKey(ReturnKey::DONE);
    box->setDelegate(this);
    return AddAt(this, box, DisplayFix::Percent(rect.origin), BOX_ANCHOR);
}

void LoginView::CreateAccountTextField(const Rect& rect)
{
    m_account = AddBox(rect, ACCOUNT_CHARACTERS, InputMode::EMAIL_ADDRESS, InputFlag::SENSITIVE);
    m_account->setPlaceHolder(SystemText("STRING_INPUT_TEXT_ACCOUNT"));
}

void LoginView::CreatePasswordTextField(const Rect& rect)
{
    m_password = AddBox(rect, PASSWORD_CHARACTERS, InputMode::EMAIL_ADDRESS, InputFlag::PASSWORD);
    m_password->setPlaceHolder(SystemText("STRING_INPUT_TEXT_PASSWORD"));
}

void LoginView::CreateVerifyTextField(const Rect& rect)
{
    m_code = AddBox(rect, CODE_CHARACTERS, InputMode::NUMERIC, InputFlag::SENSITIVE);
    m_code->setVisible(false);
}

void LoginView::CreateLoginButton(const std::string& normal, const std::string& selected, Point position, float scale)
{
    AddButton(MenuItemImage::create(normal, selected), position, scale);
}

void LoginView::CreateLoginButton(const std::string& normal, const std::string& selected, const Rect& rect)
{
    CreateLoginButton(normal, selected, rect.origin + rect.size.getCenter(), 1);
    const Size size = m_button->getContentSize();
    if (size.width > 0 && size.height > 0)
    {
        m_button->setScaleX(rect.size.width / size.width);
        m_button->setScaleY(rect.size.height / size.height);
    }
}

void LoginView::CreateLoginButton(const Ref<Node>& normal, const Ref<Node>& selected, Point position, float scale)
{
    AddButton(MenuItemSprite::create(normal, selected), position, scale);
}

void LoginView::AddButton(const Ref<MenuItem>& item, Point position, float scale)
{
    item->setCallback([this](MenuItem*) { PressLoginButton(); });
    item->setPosition(position);
    item->setScale(scale);
    AddAt(this, Menu::create({item}), {});
    m_button = item;
}

void LoginView::ShowTextFields()
{
    for (EditBox* box : {m_account, m_password, m_code})
        box->setVisible(true);
}

void LoginView::SetVerifyEnable(bool isEnabled)
{
    if (!isEnabled)
        m_code->setText("");
    m_code->setVisible(isEnabled);
    m_isVerifyEnabled = isEnabled;
}

void LoginView::CollapseKeypad()
{
    DeviceCross::Instance().CollapseKeypad();
}

void LoginView::editBoxEditingDidBegin(EditBox* box)
{
    if (box == m_password)
        box->setText("");
}

void LoginView::PressLoginButton()
{
    if (m_isLoggingIn || !CheckLoginInput())
        return;
    if (m_receiver && m_isVerifyEnabled)
        m_receiver->OnLogin(m_account->getText(), m_password->getText(), m_code->getText());
    else if (m_receiver)
        m_receiver->OnLogin(m_account->getText(), m_password->getText());
    StartLogin();
}

bool LoginView::CheckLoginInput()
{
    const std::string& account = m_account->getText();
    const std::string& password = m_password->getText();
    if (account.empty() || password.empty())
        return Reject("STRING_USERNAME_OR_PASSWORD_IS_EMPTY", &LoginViewCallbacks::AccountOrPasswordIsEmpty);
    if (account.size() > ACCOUNT_BYTES)
        return Reject("STRING_USERNAME_IS_TOO_LONG", &LoginViewCallbacks::AccountTooLong);
    if (password.size() > PASSWORD_BYTES)
        return Reject("STRING_PASSWORD_IS_TOO_LONG", &LoginViewCallbacks::PasswordTooLong);
    if (m_isVerifyEnabled && m_code->getText().empty())
        return Reject("STRING_VERIFY_CODE_IS_EMPTY", &LoginViewCallbacks::VerifyCodeIsEmpty);
    return true;
}

bool LoginView::Reject(const char* textKey, void (LoginViewCallbacks::*alert)())
{
    MsgBoxMgr::GetInstance().RequestMsgBox(MsgBoxKind::CONFIRM, SystemText(textKey));
    if (m_receiver)
        (m_receiver->*alert)();
    return false;
}

} // namespace KxMobile
