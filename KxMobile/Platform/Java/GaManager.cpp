#include "KxMobile/Platform/Java/GaManager.h"

#include "Engine/Services/JavaBridge.h"

namespace KxMobile::Java
{
namespace
{

using Engine::callJava;

constexpr char CLASS[] = "com/zov/utility/GaManager";

} // namespace

void SendEvent(const std::string& category, const std::string& action, const std::string& label, int value)
{
    callJava(CLASS, "SendEvent", category, action, label, value);
}

void SendSession(const std::string& category, const std::string& action)
{
    callJava(CLASS, "SendSession", category, action);
}

void SetScreenName(const std::string& name)
{
    callJava(CLASS, "SetScreenName", name);
}

void SetUserId(const std::string& id)
{
    callJava(CLASS, "SetUserId", id);
}

void SetProperty(const std::string& name, const std::string& value)
{
    callJava(CLASS, "SetProperty", name, value);
}

} // namespace KxMobile::Java
