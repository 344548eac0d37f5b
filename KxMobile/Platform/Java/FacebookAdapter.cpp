#include "KxMobile/Platform/Java/FacebookAdapter.h"

#include "Engine/Services/JavaBridge.h"

namespace KxMobile::Java
{
namespace
{

using Engine::callJava;

constexpr char CLASS[] = "com/zov/utility/FacebookAdapter";

} // namespace

void loginToFB()
{
    callJava(CLASS, "LoginToFB");
}

void logoutFromFB()
{
    callJava(CLASS, "LogoutFromFB");
}

int GetFBConnectState()
{
    return callJava<int>(CLASS, "GetFBConnectState").value_or(0);
}

std::string GetFacebookLCFromJAVA()
{
    return callJava<std::string>(CLASS, "GetFacebookLc").value_or("");
}

std::string GetSelfFBIDFromJAVA()
{
    return callJava<std::string>(CLASS, "GetSelfFacebookID").value_or("");
}

void loadNextFBData()
{
    callJava(CLASS, "LoadNextFBData");
}

void postToFBWall(const std::string& name, const std::string& description, const std::string& picture,
                  const std::string& message)
{
    callJava(CLASS, "PublishToFacebook", name, description, picture, message);
}

int isLoginFB()
{
    return callJava<int>(CLASS, "isLoginFB").value_or(0);
}

void GetFacebookImg(const std::string& userId)
{
    callJava(CLASS, "GetFacebookImg", userId);
}

} // namespace KxMobile::Java
