#pragma once

#include "Engine/Nodes/Node.h"
#include "KxMobile/Platform/Java/ViewKey.h"

namespace KxMobile
{

class KeyboardCorss;

/// Hears of a native text field's events. Those that answer tell whether the event may take effect.
class KeyboardCorssCallbacks
{
public:
    virtual ~KeyboardCorssCallbacks() = default;

    virtual bool OnClickDone(KeyboardCorss& /*field*/) { return true; }
    virtual void OnClickNext(KeyboardCorss& /*field*/) {}
    virtual void OnClickPrev(KeyboardCorss& /*field*/) {}
    virtual bool OnBeginEditing(KeyboardCorss& /*field*/) { return true; }
    virtual bool OnEndEditing(KeyboardCorss& /*field*/) { return true; }
    virtual bool OnTextInsert(KeyboardCorss& /*field*/, int /*start*/, int /*length*/, const std::string& /*text*/)
    {
        return true;
    }
    virtual void OnKeyboardShow(KeyboardCorss& /*field*/) {}
    virtual void OnKeyboardHide(KeyboardCorss& /*field*/) {}
};

/// A text field that the shell draws above the scene. It is known to KeyboardMgr while it lives.
class KeyboardCorss : public Engine::Node
{
public:
    /// `callbacks` may be null; if not, it must outlive the field.
    [[nodiscard]] static Engine::Ref<KeyboardCorss> CreateKeyboard(KeyboardCorssCallbacks* callbacks);
    ~KeyboardCorss() override;

    /// Rectangles count from the window's lower left corner, as the scene does.
    void CreateText(const Engine::Rect& rect, int flag);
    void ChangeTextSize(const Engine::Rect& rect);

    void SetString(const std::string& text);
    /// The placeholder counts as empty.
    [[nodiscard]] std::string GetText() const;
    void SetPlaceHolder(const std::string& text, Engine::Color3 color);
    void SetTextColor(Engine::Color3 color);
    void SetTextStyle(const std::string& font, float size, int style);
    /// A secure field stays secure.
    void SetTextFieldSecure(bool isSecure);
    void SetUseNumberType();

    void Focus();
    void CloseKeyboard();

    void setVisible(bool visible) override { setVisible(visible, false); }
    /// Only a call that does not come from the manager changes the manager's mark.
    void setVisible(bool visible, bool fromManager);

    // The field's events, each passed on to the callbacks.
    bool OnClickDone();
    void OnClickNext();
    void OnClickPrev();
    bool OnBeginEditing();
    bool OnEndEditing();
    bool OnTextInsert(int start, int length, const std::string& text);
    void OnKeyboardShow();
    void OnKeyboardHide();

private:
    explicit KeyboardCorss(KeyboardCorssCallbacks* callbacks);

    void ShowPlaceHolder();
    void RestoreTextColor();

    Java::ViewKey m_key = Java::NewViewKey();
    KeyboardCorssCallbacks m_defaultCallbacks;
    KeyboardCorssCallbacks* m_callbacks;
    Engine::Color3 m_textColor = Engine::Colors::BLACK;
    Engine::Color3 m_placeHolderColor = Engine::Colors::GRAY;
    std::string m_placeHolder;
    bool m_hasPlaceHolderColor = false;
};

} // namespace KxMobile
