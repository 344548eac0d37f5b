#pragma once

#include "Engine/Widgets/EditBox.h"

namespace Engine
{
class MenuItemLabel;
}

namespace KxMobile
{

class INicknameRegisterCallbacks
{
public:
    virtual ~INicknameRegisterCallbacks() = default;

    virtual void OnRegisterNicknameSuccessful() {}
    /// Never raised: the shell tells the player of a refusal, and the dialog stays.
    virtual void OnRegisterNicknameFailed() {}
    virtual void OnCancelRegisterNickname() {}
};

/// The full-screen dialog in which a new player chooses a nickname and a zodiac sign, which the shell then registers.
/// While it is in the scene, its parent is slid out of view. It removes itself after its one callback.
class NicknameRegisterView : public Engine::Node, private Engine::EditBoxDelegate
{
public:
    /// `loginContext` came with the login's refusal. The callbacks, which may be null, must outlive the dialog.
    NicknameRegisterView(std::string loginContext, INicknameRegisterCallbacks* callbacks);

    void ResetLC(std::string loginContext) { m_loginContext = std::move(loginContext); }
    void NicknameRegisterCancel();
    void CollapseKeypad();
    void OnClickBG() { CollapseKeypad(); }

    void onEnter() override;
    void onExit() override;

private:
    void editBoxTextChanged(Engine::EditBox* box, const std::string& text) override;

    void Init();
    void InitFrame();
    void InitCaptions();
    void InitZodiacItem();
    void InitNicknameBox();
    void InitSuggestion();
    /// A point of the design area, in the content layer.
    [[nodiscard]] Engine::Point At(Engine::Point designPixels) const;

    void OnClickZodiac(std::size_t zodiac);
    void OnSuggestItemFontClick();
    void NicknameRegisterCallback();
    void CheckProcess();
    void UpdateSuggestName();

    std::string m_loginContext;
    INicknameRegisterCallbacks* m_callbacks;
    std::size_t m_zodiac = 0;
    std::string m_suggestion;

    Engine::Node* m_content = nullptr;
    Engine::Node* m_highlight = nullptr;
    Engine::EditBox* m_nickname = nullptr;
    Engine::Node* m_suggestionGroup = nullptr;
    Engine::MenuItemLabel* m_suggestionItem = nullptr;
    /// Shown while the box holds the suggestion.
    Engine::Sprite* m_redDot = nullptr;
};

} // namespace KxMobile
