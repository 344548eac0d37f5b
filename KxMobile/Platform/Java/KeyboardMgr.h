#pragma once

#include "KxMobile/Platform/Java/ViewKey.h"

#include <string>

/// Native text fields. Rectangles are in screen pixels, y from the top; colours run from 0 to 255.
/// Engine thread only. A method that the shell lacks does nothing and answers 0, false or the empty text.
namespace KxMobile::Java
{

void CreateJavaKeyboard(ViewKey key, int x, int y, int width, int height, int flag);
void RemoveJavaKeyboard(ViewKey key);
void SetStringWithJavaKeyboard(ViewKey key, const std::string& text);
void SetTextColorWithJavaKeyboard(ViewKey key, int red, int green, int blue);
void SetTextStyleWithJavaKeyboard(ViewKey key, const std::string& font, float size, int style);
void SetTextIsSecureWithJavaKeyboard(ViewKey key);
std::string GetTextWithJavaKeyboard(ViewKey key);
void ChangeTextAreaWithJavaKeyboard(ViewKey key, int x, int y, int width, int height);
void CloseKeyboardWithJavaKeyboard(ViewKey key);
void SetFocusWithJavaKeyboard(ViewKey key);
void SetIsVisibleWithJavaKeyboard(ViewKey key, bool visible);
void UseNumberTypeWithJavaKeyboard(ViewKey key);
void SetPlaceHolderWithJavaKeyboard(ViewKey key, const std::string& text, int red, int green, int blue);

} // namespace KxMobile::Java
