/*
 * Passes requests on to the parts that serve them: the login panel's handler, the Java shell, the
 * registration page and the event queue. The application and the handler may both be unset, so
 * each is checked before use.
 */
#include "KxMobile/Common/Facades/AppCross.h"

#include "KxMobile/Common/App/EventManager.h"
#include "KxMobile/Common/App/GameAppBase.h"
#include "KxMobile/Common/Facades/FacebookCross.h"
#include "KxMobile/Common/Hub/UserApplication.h"
#include "KxMobile/Common/Pages/RegisterWeb.h"
#include "KxMobile/Platform/Java/UrlConnect.h"
#include "Vaskor/Singleton.h"

namespace KxMobile
{

AppCross& AppCross::Instance()
{
    return *Vaskor::Singleton<AppCross>::Instance();
}

void AppCross::SetDisplayAccount(const std::string& account)
{
    // Calling an empty std::function would throw, so without a handler the account is dropped.
    if (m_displayAccount)
        m_displayAccount(account, "");
}

void AppCross::ForceLogout()
{
    // Comes before the check because it needs no application; the steps after the check do.
    FacebookCross::Instance().FacebookLogout();
    if (!m_app)
        return;
    m_app->SetLogoSoundFlag(false);
    UserApplication::sharedUserApplication().Disconnect();
    m_app->ChangeStage(STAGE_LOADING);
}

void AppCross::LaunchApp(const std::string& scheme, const std::string& account, const std::string& checkKey)
{
    Java::openGooglePlay(scheme, account, checkKey);
}

void AppCross::OpenURL(const std::string& url)
{
    Java::callUrlRequest(url);
}

void AppCross::InitRegister()
{
    if (Java::isNetworkConnected())
        RegisterWeb::CreateRegisterWeb();
}

void AppCross::ClickBackBtn()
{
    // Uses no member and only queues an event, which suits it to calls from other threads.
    EventManager::Instance().PushEvent({GameEvent::BACK_KEY});
}

} // namespace KxMobile
