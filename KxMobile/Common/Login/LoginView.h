#pragma once

#include "Engine/Menus/MenuItem.h"
#include "Engine/Widgets/EditBox.h"

namespace KxMobile
{

class LoginViewCallbacks
{
public:
    virtual ~LoginViewCallbacks() = default;

    virtual void OnLogin(const std::string& account, const std::string& password) = 0;
    virtual void OnLogin(const std::string& account, const std::string& password, const std::string& code) = 0;

    // The view has already told the player.
    virtual void AccountOrPasswordIsEmpty() = 0;
    virtual void VerifyCodeIsEmpty() = 0;
    virtual void AccountTooLong() = 0;
    virtual void PasswordTooLong() = 0;
};

/// The account, password and verification-code boxes and the login button. It checks what was typed before handing it
/// on. Create the three boxes before anything else is used.
class LoginView : public Engine::Node, public Engine::EditBoxDelegate
{
public:
    /// Not owned; may be null.
    void SetLoginViewDelegate(LoginViewCallbacks* receiver) { m_receiver = receiver; }

    // Each rectangle gives the top left corner and the size as fractions of the visible screen.
    void CreateAccountTextField(const Engine::Rect& rect);
    void CreatePasswordTextField(const Engine::Rect& rect);
    void CreateVerifyTextField(const Engine::Rect& rect);

    void CreateLoginButton(const std::string& normal, const std::string& selected, Engine::Point position, float scale);
    /// Stretched over the rectangle, which is in points.
    void CreateLoginButton(const std::string& normal, const std::string& selected, const Engine::Rect& rect);
    void CreateLoginButton(const Engine::Ref<Engine::Node>& normal, const Engine::Ref<Engine::Node>& selected,
                           Engine::Point position, float scale);

    [[nodiscard]] Engine::EditBox* GetAccountTextField() const { return m_account; }
    [[nodiscard]] Engine::EditBox* GetPasswordTextField() const { return m_password; }
    [[nodiscard]] Engine::EditBox* GetVerifyTextField() const { return m_code; }
    [[nodiscard]] Engine::MenuItem* GetLoginButton() const { return m_button; }

    void SetAccountTextField(const std::string& text) { m_account->setText(text); }
    void SetPasswordTextField(const std::string& text) { m_password->setText(text); }
    void SetAccountTextFieldVisible(bool isVisible) { m_account->setVisible(isVisible); }
    void SetPasswordTextFieldVisible(bool isVisible) { m_password->setVisible(isVisible); }
    void SetVerifyTextFieldVisible(bool isVisible) { m_code->setVisible(isVisible); }
    void ShowTextFields();
    /// Shows the code box and requires a code, or hides and empties it.
    void SetVerifyEnable(bool isEnabled);
    void CollapseKeypad();

    /// The button is ignored from a press, or from StartLogin, until StopLogin.
    void PressLoginButton();
    void StartLogin() { m_isLoggingIn = true; }
    void StopLogin() { m_isLoggingIn = false; }
    [[nodiscard]] bool IsLoggingIn() const { return m_isLoggingIn; }

private:
    void editBoxEditingDidBegin(Engine::EditBox* box) override;

    Engine::EditBox* AddBox(const Engine::Rect& rect, int maxLength, Engine::InputMode mode, Engine::InputFlag flag);
    void AddButton(const Engine::Ref<Engine::MenuItem>& item, Engine::Point position, float scale);
    [[nodiscard]] bool CheckLoginInput();
    /// Always false.
    bool Reject(const char* textKey, void (LoginViewCallbacks::*alert)());

    LoginViewCallbacks* m_receiver = nullptr;
    bool m_isLoggingIn = false;
    bool m_isVerifyEnabled = false;
    Engine::EditBox* m_account = nullptr;
    Engine::EditBox* m_password = nullptr;
    Engine::EditBox* m_code = nullptr;
    Engine::MenuItem* m_button = nullptr;
};

} // namespace KxMobile
