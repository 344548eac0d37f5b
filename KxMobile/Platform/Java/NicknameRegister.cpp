#include "KxMobile/Platform/Java/NicknameRegister.h"

#include "Engine/Services/JavaBridge.h"

namespace KxMobile::Java
{
namespace
{

using Engine::callJava;

constexpr char CLASS[] = "com/zov/utility/NicknameRegister";

} // namespace

void InitNicknameRegister()
{
    callJava(CLASS, "InitNicknameRegister");
}

void SendNicknameForRegisterByJava(const std::string& loginContext, const std::string& nickname, int zodiac)
{
    callJava(CLASS, "SendNicknameForRegisterByJava", loginContext, nickname, zodiac);
}

bool GetIsRegisterSuccess()
{
    return callJava<bool>(CLASS, "GetIsRegisterSuccess").value_or(false);
}

std::string GetSuggestNickNameByJava()
{
    return callJava<std::string>(CLASS, "GetSuggestNickNameByJava").value_or("");
}

} // namespace KxMobile::Java
