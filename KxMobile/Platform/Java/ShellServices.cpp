#include "KxMobile/Platform/Java/ShellServices.h"

#include "Engine/Services/EngineHelper.h"
#include "Engine/Services/JavaBridge.h"
#include "KxMobile/Platform/Java/UrlConnect.h"

namespace KxMobile::Java
{
namespace
{

using Engine::callJava;

constexpr char CACHE_FILE[] = "com/zov/utility/CacheFile";
constexpr char LOADING_VIEW[] = "com/zov/utility/LoadingView";
constexpr char MULTI_LANGUAGE[] = "com/zov/utility/MultiLanguage";
constexpr char PUSH_NOTIFICATIONS[] = "com/zov/utility/PushNotifications";
constexpr char USER_PICTURE_CHANGER[] = "com/zov/utility/UserPictureChanger";
constexpr char GAME_CONFIG[] = "com/zov/utility/GameConfig";
constexpr char DEFAULT_CONFIG[] = "com/zov/utility/DefaultConfig";

constexpr char OPEN_SL_ES_MODEL[] = "GT-I9100";
constexpr int LAST_API_LEVEL_WITHOUT_OPEN_SL_ES = 20;

} // namespace

std::string GetFileAddressByJAVA(const std::string& name)
{
    return callJava<std::string>(CACHE_FILE, "getImagePath", name).value_or("");
}

void Loading()
{
    callJava(LOADING_VIEW, "Loading");
}

void Unloading()
{
    callJava(LOADING_VIEW, "Unloading");
}

int GetLanguageWithJava()
{
    return callJava<int>(MULTI_LANGUAGE, "GetLanguageWithJava").value_or(-1);
}

void RegisterPushNotifications(int accountId, const std::string& nickname)
{
    callJava(PUSH_NOTIFICATIONS, "Register", accountId, nickname);
}

void CreateContextMenu()
{
    callJava(USER_PICTURE_CHANGER, "CreateContextMenu");
}

std::string GetBundleIDFromJAVA()
{
    return callJava<std::string>(GAME_CONFIG, "GetBundleIdentifierWithJava").value_or("");
}

int GetGameKindWithJava()
{
    return callJava<int>(GAME_CONFIG, "GetGameKindWithJava").value_or(0);
}

int GetClientTypeWithJava()
{
    return callJava<int>(GAME_CONFIG, "GetClientTypeWithJava").value_or(0);
}

std::string GetKxBoardContentUrlWithJava()
{
    return callJava<std::string>(DEFAULT_CONFIG, "GetKxBoardContentUrlWithJava").value_or("");
}

std::string GetKxBoardAdUrlWithJava()
{
    return callJava<std::string>(DEFAULT_CONFIG, "GetKxBoardAdUrlWithJava").value_or("");
}

bool GetIsOpenSLESModeFromJAVA()
{
    return Engine::EngineHelper::getDeviceModel() == OPEN_SL_ES_MODEL ||
           GetAndroidSDKVersion() > LAST_API_LEVEL_WITHOUT_OPEN_SL_ES;
}

} // namespace KxMobile::Java
