#include "KxMobile/Platform/Java/LayoutMgr.h"

#include "Engine/Services/JavaBridge.h"

namespace KxMobile::Java
{
namespace
{

using Engine::callJava;

constexpr char CLASS[] = "com/zov/utility/LayoutMgr";

} // namespace

void closeJavaKeyboard()
{
    callJava(CLASS, "closeKeyBoard");
}

void CallRegister()
{
    callJava(CLASS, "CallRegister");
}

void ShowNeedItem()
{
    callJava(CLASS, "ShowNeedItem");
}

void setJavaUnitViewBeVisible()
{
    callJava(CLASS, "setJavaUnitViewBeVisible");
}

void setBankruptcy()
{
    callJava(CLASS, "setBankruptcy");
}

void loadPayWebView()
{
    callJava(CLASS, "loadPayWebView");
}

void stopLoadPayWebView()
{
    callJava(CLASS, "stopLoadPayWebView");
}

void loadNewsWebView()
{
    callJava(CLASS, "LoadNewsWebView");
}

void clearupInput()
{
    callJava(CLASS, "clearupInput");
}

void clearupNickname()
{
    callJava(CLASS, "clearupNickname");
}

std::string getAccountByJava()
{
    return callJava<std::string>(CLASS, "getAccount").value_or("");
}

std::string getPasswordByJava()
{
    return callJava<std::string>(CLASS, "getPassword").value_or("");
}

std::string getNicknameByJava()
{
    return callJava<std::string>(CLASS, "getNickname").value_or("");
}

std::string getVerifycodeByJava()
{
    return callJava<std::string>(CLASS, "getVerifycode").value_or("");
}

void setAccountByJava(const std::string& account)
{
    callJava(CLASS, "setAccount", account);
}

void setPasswordByJava(const std::string& password)
{
    callJava(CLASS, "setPassword", password);
}

void setAcPwVisible(int visible)
{
    callJava(CLASS, "setAcPwVisible", visible);
}

void setVfVisible(int visible)
{
    callJava(CLASS, "setVfVisible", visible);
}

void setNickVisible(int visible)
{
    callJava(CLASS, "setNickVisible", visible);
}

void setRegisterWebViewVisible(int visible)
{
    callJava(CLASS, "setWebViewVisible", visible);
}

void setPayWebViewVisible(int visible)
{
    callJava(CLASS, "setPayWebViewVisible", visible);
}

void setKxBoardWebViewVisible(int visible)
{
    callJava(CLASS, "setKxBoardWebViewVisible", visible);
}

} // namespace KxMobile::Java
