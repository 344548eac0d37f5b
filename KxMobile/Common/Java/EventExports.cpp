// The native methods of CPlusConnect and UrlConnect: the device's events, and what pages and other apps ask for.

#include "Engine/Core/Director.h"
#include "Engine/Services/EngineHelper.h"
#include "Engine/Services/JniBridge.h"
#include "KxMobile/Common/Config/ConfigReader.h"
#include "KxMobile/Common/Facades/AppCross.h"
#include "KxMobile/Common/Facades/WebCorss.h"
#include "KxMobile/Common/Java/ShellCalls.h"
#include "KxMobile/Common/MsgBox/MsgBoxMgr.h"
#include "KxMobile/Common/Pages/RegisterWeb.h"
#include "KxMobile/Platform/Java/LayoutMgr.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/Platform/Settings/UserPreferences.h"

using namespace KxMobile;
using Engine::fromJavaString;
using ShellCalls::Post;

// Like the others here that post, this returns to Java before the work has run, so the caller
// can't rely on its effect yet.
extern "C" JNIEXPORT void JNICALL Java_com_zov_utility_CPlusConnect_ClickBackBtn(JNIEnv*, jclass)
{
    Post([] { AppCross::Instance().ClickBackBtn(); });
}

extern "C" JNIEXPORT void JNICALL Java_com_zov_utility_CPlusConnect_SetNetWorkState(JNIEnv*, jclass, jboolean connected)
{
    // The flag is a plain value and can be copied into the work. Both steps share one post, so the
    // configuration check follows the new network state with no other posted work between them.
    Post([connected] {
        AppCross::Instance().SetIsHaveNetwork(connected != JNI_FALSE);
        ConfigReader::Instance().CheckWaitConfig();
    });
}

extern "C" JNIEXPORT void JNICALL Java_com_zov_utility_CPlusConnect_PostPayWebData(JNIEnv* env, jclass, jstring url,
                                                                                   jstring data)
{
    // The strings are converted in the capture list, that is, still on the calling thread. `env`
    // belongs to that thread and the `jstring` references end with this call, so neither may be
    // used inside the posted work.
    Post([url = fromJavaString(env, url), data = fromJavaString(env, data)] {
        WebCorss::Instance().LoadUrlAndPostData(url, data);
    });
}

extern "C" JNIEXPORT void JNICALL Java_com_zov_utility_CPlusConnect_LoadPayWebWithUrl(JNIEnv* env, jclass, jstring url)
{
    Post([url = fromJavaString(env, url)] { WebCorss::Instance().LoadWeb(url, true); });
}

extern "C" JNIEXPORT void JNICALL Java_com_zov_utility_CPlusConnect_RegisterCancel(JNIEnv*, jclass)
{
    // The keyboard is closed while the registration page still exists, and the page is removed
    // after that.
    Post([] {
        Java::closeJavaKeyboard();
        RegisterWeb::RemoveRegisterWeb();
    });
}

extern "C" JNIEXPORT void JNICALL Java_com_zov_utility_CPlusConnect_RegisterSuccess(JNIEnv* env, jclass,
                                                                                    jstring account)
{
    // The alert's texts are looked up inside the work, so on the engine thread and not on the
    // shell's.
    Post([account = fromJavaString(env, account)] {
        Engine::EngineHelper::showAlert(SystemText("STRING_SYSTEM_INFO"), SystemText("STRING_REGISTER_SUCCESS"));
        AppCross::Instance().SetDisplayAccount(account);
        RegisterWeb::RemoveRegisterWeb();
    });
}

extern "C" JNIEXPORT void JNICALL Java_com_zov_utility_UrlConnect_SetIsAutoLoginFromLobby(JNIEnv* env, jclass,
                                                                                          jstring account,
                                                                                          jstring checkKey)
{
    // This hands the account and key to the preferences and starts no login. LoginController reads
    // the transfer account and check key from the same preferences in CheckAndAutoLogin.
    Post([account = fromJavaString(env, account), checkKey = fromJavaString(env, checkKey)] {
        UserPreferences::Instance().SetTransState(account, checkKey);
    });
}

extern "C" JNIEXPORT void JNICALL Java_com_zov_utility_UrlConnect_ForceLogout(JNIEnv*, jclass)
{
    // The logout takes its turn behind work posted earlier, such as a SetIsAutoLoginFromLobby just
    // before it.
    Post([] { AppCross::Instance().ForceLogout(); });
}

/// The login panel keeps its own account.
extern "C" JNIEXPORT void JNICALL Java_com_zov_utility_UrlConnect_SetLoginAccount(JNIEnv*, jclass, jstring) {}

extern "C" JNIEXPORT void JNICALL Java_com_zov_utility_UrlConnect_ShowAlert(JNIEnv* env, jclass, jstring message,
                                                                            jstring title)
{
    // Java sends the message first, while showAlert takes the title first, so the two change
    // places.
    Post([message = fromJavaString(env, message), title = fromJavaString(env, title)] {
        Engine::EngineHelper::showAlert(title, message);
    });
}

extern "C" JNIEXPORT void JNICALL Java_com_zov_utility_UrlConnect_ShowMessage(JNIEnv* env, jclass, jstring text)
{
    // In contrast to ShowAlert, this goes through the game's own message boxes, as a CONFIRM box
    // without a title.
    Post([text = fromJavaString(env, text)] { MsgBoxMgr::GetInstance().RequestMsgBox(MsgBoxKind::CONFIRM, text); });
}

extern "C" JNIEXPORT void JNICALL Java_com_zov_utility_UrlConnect_CallExitGame(JNIEnv*, jclass)
{
    // The director is ended on the engine thread, after the Java call has returned.
    Post([] { Engine::Director::getInstance().end(); });
}
