/*
 * Hands screen names, properties, user ids, sessions and events unchanged to the Java functions of
 * the same names. The class has no fields, so no call here depends on an earlier one, and nothing
 * is queued, checked or merged on the way. Callers share the one object from Instance.
 */
#include "KxMobile/Common/Facades/GoogleAnalyticsCross.h"

#include "KxMobile/Platform/Java/GaManager.h"
#include "Vaskor/Singleton.h"

namespace KxMobile
{

GoogleAnalyticsCross& GoogleAnalyticsCross::Instance()
{
    return *Vaskor::Singleton<GoogleAnalyticsCross>::Instance();
}

void GoogleAnalyticsCross::SetScreenName(const std::string& name)
{
    Java::SetScreenName(name);
}

void GoogleAnalyticsCross::SetProperty(const std::string& key, const std::string& value)
{
    Java::SetProperty(key, value);
}

void GoogleAnalyticsCross::SetUserId(const std::string& id)
{
    Java::SetUserId(id);
}

void GoogleAnalyticsCross::SendSession(const std::string& category, const std::string& action)
{
    Java::SendSession(category, action);
}

void GoogleAnalyticsCross::SendEvent(const std::string& category, const std::string& action, const std::string& label,
                                     int value)
{
    Java::SendEvent(category, action, label, value);
}

} // namespace KxMobile
