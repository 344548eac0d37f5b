#pragma once

#include <string>

/// The shell's own forms and pages.
/// Engine thread only. A method that the shell lacks does nothing and answers 0, false or the empty text.
namespace KxMobile::Java
{

void closeJavaKeyboard();
void CallRegister();
void ShowNeedItem();
void setJavaUnitViewBeVisible();
void setBankruptcy();
void loadPayWebView();
void stopLoadPayWebView();
void loadNewsWebView();
void clearupInput();
void clearupNickname();
std::string getAccountByJava();
std::string getPasswordByJava();
std::string getNicknameByJava();
std::string getVerifycodeByJava();
void setAccountByJava(const std::string& account);
void setPasswordByJava(const std::string& password);
void setAcPwVisible(int visible);
void setVfVisible(int visible);
void setNickVisible(int visible);
void setRegisterWebViewVisible(int visible);
void setPayWebViewVisible(int visible);
void setKxBoardWebViewVisible(int visible);

} // namespace KxMobile::Java
