// Makes every call that the library can make into the shell, and prints each as "class method signature".

#include "Engine/Services/EngineHelper.h"
#include "KxMobile/Platform/Java/FacebookAdapter.h"
#include "KxMobile/Platform/Java/GaManager.h"
#include "KxMobile/Platform/Java/KeyboardMgr.h"
#include "KxMobile/Platform/Java/LayoutMgr.h"
#include "KxMobile/Platform/Java/NicknameRegister.h"
#include "KxMobile/Platform/Java/ShellServices.h"
#include "KxMobile/Platform/Java/UrlConnect.h"
#include "KxMobile/Platform/Java/WebviewMgr.h"
#include "Tests/Support/Java/FakeJavaBridge.h"

#include <iostream>

namespace
{

// Deduces the parameter types from the function pointer itself, so a function whose signature
// changes needs no edit here. An overloaded name could not be passed, since its pointer type would
// be ambiguous. The result is dropped: what counts is the call made through the bridge.
template <typename Result, typename... Parameters>
void Call(Result (*function)(Parameters...))
{
    // Decaying strips the reference and const from a parameter type, so that {} can make an empty
    // value of it: const std::string& gets an empty string, int gets 0, a pointer gets null. The
    // temporaries live until the function returns. A parameter that is a non-const lvalue
    // reference would not compile, as it cannot bind to one.
    function(std::decay_t<Parameters>{}...);
}

// The fold over the comma operator runs the calls strictly from left to right, so they reach the
// bridge in the order of the lists in main.
void CallEach(auto... functions)
{
    (Call(functions), ...);
}

} // namespace

int main()
{
    using namespace Engine::EngineHelper;
    using namespace KxMobile::Java;

    // Stands before the first call, because the list printed at the end is what it has recorded
    // since.
    const Support::FakeJavaBridge java;
    CallEach(getDeviceModel, getDotsPerInch, showAlert, beginTextEntry, endTextEntry);
    CallEach(callUrlRequest, isNetworkConnected, setUserLC, GetVersionFromJAVA, VibrateMobileByJAVA,
             checkAppIsInstalled, openGooglePlay, GetAndOpenMacAddressFromJAVA, GetAndroidSDKVersion,
             getDeviceIDFromJAVA, requestDeviceIDFromJAVA, setToast, GetModel, GetSystemVersion, sendRequestPurchase,
             getPackageName, getAndroidMacAddr, getUTF8FromBig5, getByteLength, getLoginAddress, GetMacAddressFromJAVA,
             SetGameStage, zovCallBackPurchaseStateChanged);
    CallEach(closeJavaKeyboard, CallRegister, ShowNeedItem, setJavaUnitViewBeVisible, setBankruptcy, loadPayWebView,
             stopLoadPayWebView, loadNewsWebView, clearupInput, clearupNickname, getAccountByJava, getPasswordByJava,
             getNicknameByJava, getVerifycodeByJava, setAccountByJava, setPasswordByJava, setAcPwVisible, setVfVisible,
             setNickVisible, setRegisterWebViewVisible, setPayWebViewVisible, setKxBoardWebViewVisible);
    CallEach(LoadWebWithJava, LoadWebWithJavaFullScreen, ShowWebViewWithJava, HideWebViewWithJava, LoadUrlWithJava,
             LoadUrlAndPostDataWithJava, OpenSclaeFitWithJava, ClearCookieWithJava, IsShowWebWithJava);
    CallEach(CreateJavaKeyboard, RemoveJavaKeyboard, SetStringWithJavaKeyboard, SetTextColorWithJavaKeyboard,
             SetTextStyleWithJavaKeyboard, SetTextIsSecureWithJavaKeyboard, GetTextWithJavaKeyboard,
             ChangeTextAreaWithJavaKeyboard, CloseKeyboardWithJavaKeyboard, SetFocusWithJavaKeyboard,
             SetIsVisibleWithJavaKeyboard, UseNumberTypeWithJavaKeyboard, SetPlaceHolderWithJavaKeyboard);
    CallEach(loginToFB, logoutFromFB, GetFBConnectState, GetFacebookLCFromJAVA, GetSelfFBIDFromJAVA, loadNextFBData,
             postToFBWall, isLoginFB, GetFacebookImg);
    CallEach(InitNicknameRegister, SendNicknameForRegisterByJava, GetIsRegisterSuccess, GetSuggestNickNameByJava);
    CallEach(SendEvent, SendSession, SetScreenName, SetUserId, SetProperty);
    CallEach(GetFileAddressByJAVA, Loading, Unloading, GetLanguageWithJava, RegisterPushNotifications,
             CreateContextMenu, GetBundleIDFromJAVA, GetGameKindWithJava, GetClientTypeWithJava,
             GetKxBoardContentUrlWithJava, GetKxBoardAdUrlWithJava);

    for (const Support::JavaCall& call : java.Calls())
        std::cout << call.className << ' ' << call.method << ' ' << call.signature << '\n';
}
