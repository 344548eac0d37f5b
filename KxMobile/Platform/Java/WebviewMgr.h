#pragma once

#include "KxMobile/Platform/Java/ViewKey.h"

#include <string>

/// The one native web view, which all its users share.
/// Engine thread only. A method that the shell lacks does nothing and answers 0, false or the empty text.
namespace KxMobile::Java
{

/// The payment and registration pages are interactive.
void LoadWebWithJava(const std::string& url, bool interactive);

void LoadWebWithJavaFullScreen(const std::string& url);

/// In screen pixels, y from the top.
void ShowWebViewWithJava(int x, int y, int width, int height);

void HideWebViewWithJava();
void LoadUrlWithJava(ViewKey key, const std::string& url);
void LoadUrlAndPostDataWithJava(const std::string& url, const std::string& data);
void OpenSclaeFitWithJava(ViewKey key);
void ClearCookieWithJava();
bool IsShowWebWithJava();

} // namespace KxMobile::Java
