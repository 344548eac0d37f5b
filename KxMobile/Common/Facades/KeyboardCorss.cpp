/*
 * Drives a native text field through Java calls that name it by m_key, and passes the field's
 * events on to the callbacks. The placeholder is ordinary field text in its own colour, so the
 * editing events swap it out and in, and m_hasPlaceHolderColor remembers which colour is due.
 * Construction registers the field with KeyboardMgr and destruction removes it, while visibility
 * is shared between the two classes.
 */
#include "KxMobile/Common/Facades/KeyboardCorss.h"

#include "Engine/Core/Director.h"
#include "KxMobile/Common/Facades/KeyboardMgr.h"
#include "KxMobile/Platform/Java/KeyboardMgr.h"

namespace KxMobile
{
namespace
{

/// A rectangle as the shell takes it: whole numbers, y from the top.
struct ShellRect
{
    // Flips the y axis by measuring from the window's top to the rectangle's upper edge. In a
    // window 640 high, a rectangle at y 100 with height 50 has its upper edge at 150, so the shell
    // gets y 490. Fractions are cut off, not rounded.
    explicit ShellRect(const Engine::Rect& rect)
        : x(static_cast<int>(rect.getMinX())),
          y(static_cast<int>(Engine::Director::getInstance().getWinSize().height - rect.getMaxY())),
          width(static_cast<int>(rect.size.width)), height(static_cast<int>(rect.size.height))
    {
    }

    int x;
    int y;
    int width;
    int height;
};

} // namespace

Engine::Ref<KeyboardCorss> KeyboardCorss::CreateKeyboard(KeyboardCorssCallbacks* callbacks)
{
    return Engine::adoptRef(new KeyboardCorss(callbacks));
}

// Falling back to the default object means that m_callbacks is never null, so the event methods
// call it without a test.
KeyboardCorss::KeyboardCorss(KeyboardCorssCallbacks* callbacks)
    : m_callbacks(callbacks ? callbacks : &m_defaultCallbacks)
{
    KeyboardMgr::Instance().AddKeyboardToMgr(this);
}

KeyboardCorss::~KeyboardCorss()
{
    // The manager holds a bare pointer, so it must forget the field before the object is gone.
    KeyboardMgr::Instance().RemoveKeyboardFromMgr(this);
    Java::RemoveJavaKeyboard(m_key);
}

void KeyboardCorss::CreateText(const Engine::Rect& rect, int flag)
{
    const ShellRect area(rect);
    Java::CreateJavaKeyboard(m_key, area.x, area.y, area.width, area.height, flag);
}

void KeyboardCorss::ChangeTextSize(const Engine::Rect& rect)
{
    const ShellRect area(rect);
    Java::ChangeTextAreaWithJavaKeyboard(m_key, area.x, area.y, area.width, area.height);
}

void KeyboardCorss::SetString(const std::string& text)
{
    // Without this, real text set over a placeholder would keep the placeholder's colour.
    RestoreTextColor();
    Java::SetStringWithJavaKeyboard(m_key, text);
}

std::string KeyboardCorss::GetText() const
{
    const std::string text = Java::GetTextWithJavaKeyboard(m_key);
    return text == m_placeHolder ? "" : text;
}

void KeyboardCorss::SetPlaceHolder(const std::string& text, Engine::Color3 color)
{
    m_placeHolder = text;
    m_placeHolderColor = color;
    ShowPlaceHolder();
}

void KeyboardCorss::SetTextColor(Engine::Color3 color)
{
    // Remembered so that RestoreTextColor can bring it back after a placeholder.
    m_textColor = color;
    Java::SetTextColorWithJavaKeyboard(m_key, color.r, color.g, color.b);
}

void KeyboardCorss::SetTextStyle(const std::string& font, float size, int style)
{
    Java::SetTextStyleWithJavaKeyboard(m_key, font, size, style);
}

void KeyboardCorss::SetTextFieldSecure(bool isSecure)
{
    if (isSecure)
        Java::SetTextIsSecureWithJavaKeyboard(m_key);
}

void KeyboardCorss::SetUseNumberType()
{
    Java::UseNumberTypeWithJavaKeyboard(m_key);
}

void KeyboardCorss::Focus()
{
    Java::SetFocusWithJavaKeyboard(m_key);
}

void KeyboardCorss::CloseKeyboard()
{
    Java::CloseKeyboardWithJavaKeyboard(m_key);
}

void KeyboardCorss::setVisible(bool visible, bool fromManager)
{
    Node::setVisible(visible);
    Java::SetIsVisibleWithJavaKeyboard(m_key, visible);
    // When the manager hides a field, its mark must stay set, or ShowKeyboards would not bring the
    // field back.
    if (!fromManager)
        KeyboardMgr::Instance().ChangeKeyboardVisible(this, visible);
}

bool KeyboardCorss::OnClickDone()
{
    return m_callbacks->OnClickDone(*this);
}

void KeyboardCorss::OnClickNext()
{
    m_callbacks->OnClickNext(*this);
}

void KeyboardCorss::OnClickPrev()
{
    m_callbacks->OnClickPrev(*this);
}

bool KeyboardCorss::OnBeginEditing()
{
    // GetText also reads a shown placeholder as empty, so this wipes it and restores the text
    // colour before the user types.
    if (GetText().empty())
        SetString("");
    return m_callbacks->OnBeginEditing(*this);
}

bool KeyboardCorss::OnEndEditing()
{
    // A field left empty gets its placeholder back before the callbacks hear of the event.
    if (GetText().empty())
        ShowPlaceHolder();
    return m_callbacks->OnEndEditing(*this);
}

bool KeyboardCorss::OnTextInsert(int start, int length, const std::string& text)
{
    RestoreTextColor();
    return m_callbacks->OnTextInsert(*this, start, length, text);
}

void KeyboardCorss::OnKeyboardShow()
{
    m_callbacks->OnKeyboardShow(*this);
}

void KeyboardCorss::OnKeyboardHide()
{
    m_callbacks->OnKeyboardHide(*this);
}

void KeyboardCorss::ShowPlaceHolder()
{
    m_hasPlaceHolderColor = true;
    Java::SetPlaceHolderWithJavaKeyboard(m_key, m_placeHolder, m_placeHolderColor.r, m_placeHolderColor.g,
                                         m_placeHolderColor.b);
}

void KeyboardCorss::RestoreTextColor()
{
    // Clearing the flag in the same step means the colour is sent once for each showing of the
    // placeholder, not at every insertion.
    if (std::exchange(m_hasPlaceHolderColor, false))
        SetTextColor(m_textColor);
}

} // namespace KxMobile
