#include "KxMobile/Platform/Java/KeyboardMgr.h"

#include "Engine/Services/JavaBridge.h"

namespace KxMobile::Java
{
namespace
{

using Engine::callJava;

constexpr char CLASS[] = "com/zov/utility/KeyboardMgr";

} // namespace

void CreateJavaKeyboard(ViewKey key, int x, int y, int width, int height, int flag)
{
    callJava(CLASS, "CreateJavaKeyboard", key, x, y, width, height, flag);
}

void RemoveJavaKeyboard(ViewKey key)
{
    callJava(CLASS, "RemoveJavaKeyboard", key);
}

void SetStringWithJavaKeyboard(ViewKey key, const std::string& text)
{
    callJava(CLASS, "SetStringWithJavaKeyboard", key, text);
}

void SetTextColorWithJavaKeyboard(ViewKey key, int red, int green, int blue)
{
    callJava(CLASS, "SetTextColorWithJavaKeyboard", key, red, green, blue);
}

void SetTextStyleWithJavaKeyboard(ViewKey key, const std::string& font, float size, int style)
{
    callJava(CLASS, "SetTextStyleWithJavaKeyboard", key, font, size, style);
}

void SetTextIsSecureWithJavaKeyboard(ViewKey key)
{
    callJava(CLASS, "SetTextIsSecureWithJavaKeyboard", key);
}

std::string GetTextWithJavaKeyboard(ViewKey key)
{
    return callJava<std::string>(CLASS, "GetTextWithJavaKeyboard", key).value_or("");
}

void ChangeTextAreaWithJavaKeyboard(ViewKey key, int x, int y, int width, int height)
{
    callJava(CLASS, "ChangeTextAreaWithJavaKeyboard", key, x, y, width, height);
}

void CloseKeyboardWithJavaKeyboard(ViewKey key)
{
    callJava(CLASS, "CloseKeyboardWithJavaKeyboard", key);
}

void SetFocusWithJavaKeyboard(ViewKey key)
{
    callJava(CLASS, "SetFocusWithJavaKeyboard", key);
}

void SetIsVisibleWithJavaKeyboard(ViewKey key, bool visible)
{
    callJava(CLASS, "SetIsVisibleWithJavaKeyboard", key, visible);
}

void UseNumberTypeWithJavaKeyboard(ViewKey key)
{
    callJava(CLASS, "UseNumberTypeWithJavaKeyboard", key);
}

void SetPlaceHolderWithJavaKeyboard(ViewKey key, const std::string& text, int red, int green, int blue)
{
    callJava(CLASS, "SetPlaceHolderWithJavaKeyboard", key, text, red, green, blue);
}

} // namespace KxMobile::Java
