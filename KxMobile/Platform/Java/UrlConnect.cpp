#include "KxMobile/Platform/Java/UrlConnect.h"

#include "Engine/Services/JavaBridge.h"

namespace KxMobile::Java
{
namespace
{

using Engine::callJava;

constexpr char CLASS[] = "com/zov/utility/UrlConnect";

} // namespace

void callUrlRequest(const std::string& url)
{
    callJava(CLASS, "connectUrl", url);
}

bool isNetworkConnected()
{
    return callJava<bool>(CLASS, "isNetworkConnected").value_or(false);
}

void setUserLC(const std::string& loginCode)
{
    callJava(CLASS, "setUserLC", loginCode);
}

std::string GetVersionFromJAVA()
{
    return callJava<std::string>(CLASS, "getVersion").value_or("");
}

void VibrateMobileByJAVA()
{
    callJava(CLASS, "VibrateMobile");
}

bool checkAppIsInstalled(const std::string& package)
{
    return callJava<bool>(CLASS, "CheckAppIsInstalled", package).value_or(false);
}

void openGooglePlay(const std::string& scheme, const std::string& account, const std::string& checkKey)
{
    callJava(CLASS, "openGooglePlay", scheme, account, checkKey);
}

std::string GetAndOpenMacAddressFromJAVA()
{
    return callJava<std::string>(CLASS, "getAndOpenMacAddress").value_or("");
}

int GetAndroidSDKVersion()
{
    return callJava<int>(CLASS, "GetAndroidSDKVersionWithJava").value_or(0);
}

std::int64_t getDeviceIDFromJAVA()
{
    return callJava<std::int64_t>(CLASS, "getDeviceID").value_or(0);
}

void requestDeviceIDFromJAVA(const std::string& serviceUrl)
{
    callJava(CLASS, "requestDeviceID", serviceUrl);
}

void setToast(const std::string& text)
{
    callJava(CLASS, "setToast", text);
}

std::string GetModel()
{
    return callJava<std::string>(CLASS, "GetModel").value_or("");
}

std::string GetSystemVersion()
{
    return callJava<std::string>(CLASS, "GetSystemVersion").value_or("");
}

bool sendRequestPurchase(const std::string& productId)
{
    return callJava<bool>(CLASS, "sendRequestPurchase", productId).value_or(false);
}

std::string getPackageName()
{
    return callJava<std::string>(CLASS, "getPackageName").value_or("");
}

std::string getAndroidMacAddr()
{
    return callJava<std::string>(CLASS, "getMacAddr").value_or("");
}

std::string getUTF8FromBig5(const std::vector<std::uint8_t>& big5)
{
    return callJava<std::string>(CLASS, "getUTF8FromBig5", big5).value_or("");
}

int getByteLength(const std::string& text, const std::string& encoding)
{
    return callJava<int>(CLASS, "getByteLength", text, encoding).value_or(-1);
}

std::string getLoginAddress()
{
    return callJava<std::string>(CLASS, "getLoginAddress").value_or("");
}

std::string GetMacAddressFromJAVA()
{
    return callJava<std::string>(CLASS, "getMacAddress").value_or("");
}

void SetGameStage(int stage)
{
    callJava(CLASS, "SetGameStage", stage);
}

bool zovCallBackPurchaseStateChanged(int state, const std::string& text)
{
    return callJava<bool>(CLASS, "zovCallBackPurchaseStateChanged", state, text).value_or(false);
}

} // namespace KxMobile::Java
