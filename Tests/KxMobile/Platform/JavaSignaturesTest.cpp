/*
 * Checks that each C++ wrapper asks for the Java method that the shell declares, by class, name
 * and signature. A table pairs a lambda that makes one call with the expected method, and a single
 * test runs through it against a fake bridge that records calls instead of making them. The rows
 * are independent, because the record is cleared before each one. A change to a wrapper's
 * parameter or return type alters its signature and so needs the same change in the shell and in
 * the table.
 */
#include "KxMobile/Platform/Java/FacebookAdapter.h"
#include "KxMobile/Platform/Java/GaManager.h"
#include "KxMobile/Platform/Java/KeyboardMgr.h"
#include "KxMobile/Platform/Java/LayoutMgr.h"
#include "KxMobile/Platform/Java/NicknameRegister.h"
#include "KxMobile/Platform/Java/ShellServices.h"
#include "KxMobile/Platform/Java/UrlConnect.h"
#include "KxMobile/Platform/Java/WebviewMgr.h"
#include "Tests/Support/Java/FakeJavaBridge.h"

#include <gtest/gtest.h>

#include <functional>

namespace KxMobile
{
namespace
{

using namespace Java;

/// The signatures follow from the C++ types of each call, so a wrong type on this side would look for a method that the
/// shell does not have, and the call would quietly give its default. These are the shell's methods as it declares them.
struct ShellMethod
{
    // Takes no arguments and returns nothing, so wrappers of different shapes fit one table. The
    // call runs when the test invokes it, not when the table is built, so the fake bridge is
    // already in place by then.
    std::function<void()> call;
    const char* method; ///< Class and name.
    const char* signature;
};

// One Big5 character as raw bytes. It is passed as a byte array, because the text is not yet in an
// encoding that a Java string could take. Being at namespace scope, it can be used by a lambda
// that captures nothing.
const std::vector<std::uint8_t> BIG5_TEXT{0xA4, 0xA4};

// The arguments are arbitrary, since their types alone shape the signature.
// SetTextStyleWithJavaKeyboard shows this: it is given the integer 2, yet the descriptor has F,
// because the parameter's declared type decides. The C++ and Java names often differ, as with
// callUrlRequest and connectUrl, so the Java name has to be copied exactly, odd spellings such as
// "OpenSclaeFitWithJava" included. The three methods about MAC addresses are distinct in the shell
// and need a row each. A cast to void marks a result that is dropped on purpose.
const ShellMethod SHELL_METHODS[] = {
    {[] { callUrlRequest("u"); }, "UrlConnect.connectUrl", "(Ljava/lang/String;)V"},
    {[] { (void)isNetworkConnected(); }, "UrlConnect.isNetworkConnected", "()Z"},
    {[] { setUserLC("c"); }, "UrlConnect.setUserLC", "(Ljava/lang/String;)V"},
    {[] { (void)GetVersionFromJAVA(); }, "UrlConnect.getVersion", "()Ljava/lang/String;"},
    {[] { VibrateMobileByJAVA(); }, "UrlConnect.VibrateMobile", "()V"},
    {[] { (void)checkAppIsInstalled("p"); }, "UrlConnect.CheckAppIsInstalled", "(Ljava/lang/String;)Z"},
    {[] { openGooglePlay("s", "a", "k"); }, "UrlConnect.openGooglePlay",
     "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
    {[] { (void)GetAndOpenMacAddressFromJAVA(); }, "UrlConnect.getAndOpenMacAddress", "()Ljava/lang/String;"},
    {[] { (void)GetAndroidSDKVersion(); }, "UrlConnect.GetAndroidSDKVersionWithJava", "()I"},
    {[] { (void)getDeviceIDFromJAVA(); }, "UrlConnect.getDeviceID", "()J"},
    {[] { requestDeviceIDFromJAVA("u"); }, "UrlConnect.requestDeviceID", "(Ljava/lang/String;)V"},
    {[] { setToast("t"); }, "UrlConnect.setToast", "(Ljava/lang/String;)V"},
    {[] { (void)GetModel(); }, "UrlConnect.GetModel", "()Ljava/lang/String;"},
    {[] { (void)GetSystemVersion(); }, "UrlConnect.GetSystemVersion", "()Ljava/lang/String;"},
    {[] { (void)sendRequestPurchase("p"); }, "UrlConnect.sendRequestPurchase", "(Ljava/lang/String;)Z"},
    {[] { (void)getPackageName(); }, "UrlConnect.getPackageName", "()Ljava/lang/String;"},
    {[] { (void)getAndroidMacAddr(); }, "UrlConnect.getMacAddr", "()Ljava/lang/String;"},
    {[] { (void)getUTF8FromBig5(BIG5_TEXT); }, "UrlConnect.getUTF8FromBig5", "([B)Ljava/lang/String;"},
    {[] { (void)getByteLength("t", "Big5"); }, "UrlConnect.getByteLength", "(Ljava/lang/String;Ljava/lang/String;)I"},
    {[] { (void)getLoginAddress(); }, "UrlConnect.getLoginAddress", "()Ljava/lang/String;"},
    {[] { (void)GetMacAddressFromJAVA(); }, "UrlConnect.getMacAddress", "()Ljava/lang/String;"},
    {[] { SetGameStage(2); }, "UrlConnect.SetGameStage", "(I)V"},
    {[] { (void)zovCallBackPurchaseStateChanged(1, "t"); }, "UrlConnect.zovCallBackPurchaseStateChanged",
     "(ILjava/lang/String;)Z"},

    {[] { closeJavaKeyboard(); }, "LayoutMgr.closeKeyBoard", "()V"},
    {[] { loadNewsWebView(); }, "LayoutMgr.LoadNewsWebView", "()V"},
    {[] { (void)getVerifycodeByJava(); }, "LayoutMgr.getVerifycode", "()Ljava/lang/String;"},
    {[] { setPasswordByJava("p"); }, "LayoutMgr.setPassword", "(Ljava/lang/String;)V"},
    {[] { setRegisterWebViewVisible(1); }, "LayoutMgr.setWebViewVisible", "(I)V"},

    {[] { LoadWebWithJava("u", true); }, "WebviewMgr.LoadWebWithJava", "(Ljava/lang/String;Z)V"},
    {[] { LoadWebWithJavaFullScreen("u"); }, "WebviewMgr.LoadWebWithJavaFullScreen", "(Ljava/lang/String;)V"},
    {[] { ShowWebViewWithJava(1, 2, 3, 4); }, "WebviewMgr.ShowWebViewWithJava", "(IIII)V"},
    {[] { HideWebViewWithJava(); }, "WebviewMgr.HideWebViewWithJava", "()V"},
    {[] { LoadUrlWithJava(1, "u"); }, "WebviewMgr.LoadUrlWithJava", "(ILjava/lang/String;)V"},
    {[] { LoadUrlAndPostDataWithJava("u", "d"); }, "WebviewMgr.LoadUrlAndPostDataWithJava",
     "(Ljava/lang/String;Ljava/lang/String;)V"},
    {[] { OpenSclaeFitWithJava(1); }, "WebviewMgr.OpenSclaeFitWithJava", "(I)V"},
    {[] { ClearCookieWithJava(); }, "WebviewMgr.clearCookieWithJava", "()V"},
    {[] { (void)IsShowWebWithJava(); }, "WebviewMgr.IsShowWebWithJava", "()Z"},

    {[] { CreateJavaKeyboard(1, 2, 3, 4, 5, 6); }, "KeyboardMgr.CreateJavaKeyboard", "(IIIIII)V"},
    {[] { RemoveJavaKeyboard(1); }, "KeyboardMgr.RemoveJavaKeyboard", "(I)V"},
    {[] { SetStringWithJavaKeyboard(1, "t"); }, "KeyboardMgr.SetStringWithJavaKeyboard", "(ILjava/lang/String;)V"},
    {[] { SetTextColorWithJavaKeyboard(1, 2, 3, 4); }, "KeyboardMgr.SetTextColorWithJavaKeyboard", "(IIII)V"},
    {[] { SetTextStyleWithJavaKeyboard(1, "f", 2, 3); }, "KeyboardMgr.SetTextStyleWithJavaKeyboard",
     "(ILjava/lang/String;FI)V"},
    {[] { SetTextIsSecureWithJavaKeyboard(1); }, "KeyboardMgr.SetTextIsSecureWithJavaKeyboard", "(I)V"},
    {[] { (void)GetTextWithJavaKeyboard(1); }, "KeyboardMgr.GetTextWithJavaKeyboard", "(I)Ljava/lang/String;"},
    {[] { ChangeTextAreaWithJavaKeyboard(1, 2, 3, 4, 5); }, "KeyboardMgr.ChangeTextAreaWithJavaKeyboard", "(IIIII)V"},
    {[] { CloseKeyboardWithJavaKeyboard(1); }, "KeyboardMgr.CloseKeyboardWithJavaKeyboard", "(I)V"},
    {[] { SetFocusWithJavaKeyboard(1); }, "KeyboardMgr.SetFocusWithJavaKeyboard", "(I)V"},
    {[] { SetIsVisibleWithJavaKeyboard(1, true); }, "KeyboardMgr.SetIsVisibleWithJavaKeyboard", "(IZ)V"},
    {[] { UseNumberTypeWithJavaKeyboard(1); }, "KeyboardMgr.UseNumberTypeWithJavaKeyboard", "(I)V"},
    {[] { SetPlaceHolderWithJavaKeyboard(1, "t", 2, 3, 4); }, "KeyboardMgr.SetPlaceHolderWithJavaKeyboard",
     "(ILjava/lang/String;III)V"},

    {[] { loginToFB(); }, "FacebookAdapter.LoginToFB", "()V"},
    {[] { logoutFromFB(); }, "FacebookAdapter.LogoutFromFB", "()V"},
    {[] { (void)GetFBConnectState(); }, "FacebookAdapter.GetFBConnectState", "()I"},
    {[] { (void)GetFacebookLCFromJAVA(); }, "FacebookAdapter.GetFacebookLc", "()Ljava/lang/String;"},
    {[] { (void)GetSelfFBIDFromJAVA(); }, "FacebookAdapter.GetSelfFacebookID", "()Ljava/lang/String;"},
    {[] { loadNextFBData(); }, "FacebookAdapter.LoadNextFBData", "()V"},
    {[] { postToFBWall("n", "d", "p", "m"); }, "FacebookAdapter.PublishToFacebook",
     "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
    {[] { (void)isLoginFB(); }, "FacebookAdapter.isLoginFB", "()I"},
    {[] { GetFacebookImg("i"); }, "FacebookAdapter.GetFacebookImg", "(Ljava/lang/String;)V"},

    {[] { SendNicknameForRegisterByJava("c", "n", 3); }, "NicknameRegister.SendNicknameForRegisterByJava",
     "(Ljava/lang/String;Ljava/lang/String;I)V"},
    {[] { (void)GetIsRegisterSuccess(); }, "NicknameRegister.GetIsRegisterSuccess", "()Z"},
    {[] { InitNicknameRegister(); }, "NicknameRegister.InitNicknameRegister", "()V"},
    {[] { (void)GetSuggestNickNameByJava(); }, "NicknameRegister.GetSuggestNickNameByJava", "()Ljava/lang/String;"},

    {[] { SendEvent("c", "a", "l", 1); }, "GaManager.SendEvent",
     "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V"},
    {[] { SendSession("c", "a"); }, "GaManager.SendSession", "(Ljava/lang/String;Ljava/lang/String;)V"},
    {[] { SetScreenName("s"); }, "GaManager.SetScreenName", "(Ljava/lang/String;)V"},
    {[] { SetUserId("u"); }, "GaManager.SetUserId", "(Ljava/lang/String;)V"},
    {[] { SetProperty("n", "v"); }, "GaManager.SetProperty", "(Ljava/lang/String;Ljava/lang/String;)V"},

    {[] { (void)GetFileAddressByJAVA("n"); }, "CacheFile.getImagePath", "(Ljava/lang/String;)Ljava/lang/String;"},
    {[] { Loading(); }, "LoadingView.Loading", "()V"},
    {[] { Unloading(); }, "LoadingView.Unloading", "()V"},
    {[] { (void)GetLanguageWithJava(); }, "MultiLanguage.GetLanguageWithJava", "()I"},
    {[] { RegisterPushNotifications(1, "n"); }, "PushNotifications.Register", "(ILjava/lang/String;)V"},
    {[] { CreateContextMenu(); }, "UserPictureChanger.CreateContextMenu", "()V"},
    {[] { (void)GetBundleIDFromJAVA(); }, "GameConfig.GetBundleIdentifierWithJava", "()Ljava/lang/String;"},
    {[] { (void)GetGameKindWithJava(); }, "GameConfig.GetGameKindWithJava", "()I"},
    {[] { (void)GetClientTypeWithJava(); }, "GameConfig.GetClientTypeWithJava", "()I"},
    {[] { (void)GetKxBoardContentUrlWithJava(); }, "DefaultConfig.GetKxBoardContentUrlWithJava",
     "()Ljava/lang/String;"},
    {[] { (void)GetKxBoardAdUrlWithJava(); }, "DefaultConfig.GetKxBoardAdUrlWithJava", "()Ljava/lang/String;"},
};

TEST(JavaCalls, ReachTheShellsMethodsByTheirDeclaredSignatures)
{
    // Given no answers, so wrappers that return a value yield their defaults. That does not matter
    // here, as the test looks at the request and not at the result.
    Support::FakeJavaBridge java;
    for (const ShellMethod& expected : SHELL_METHODS)
    {
        // Without this the calls of earlier rows would pile up, and both the count and the first
        // entry would be wrong from the second row on.
        java.ClearCalls();
        expected.call();
        const auto calls = java.Calls();
        // Fatal, because the lines below read the first entry, which would not exist if a wrapper
        // made no call. It also catches a wrapper that makes more than one. A failure here ends
        // the test and leaves the later rows unchecked, while the expectations below let the loop
        // go on.
        ASSERT_EQ(calls.size(), 1U) << expected.method;
        // The recorded class is a full path with slashes. Splitting at the last one turns
        // "com/zov/utility/UrlConnect" into the package, which is the same for the whole table,
        // and "UrlConnect", which is joined with the method name to match the table's form.
        const std::string className = calls[0].className.substr(calls[0].className.rfind('/') + 1);
        EXPECT_EQ(calls[0].className.substr(0, calls[0].className.rfind('/')), "com/zov/utility") << expected.method;
        // Needs no extra message, since a mismatch prints both names anyway.
        EXPECT_EQ(className + "." + calls[0].method, expected.method);
        EXPECT_EQ(calls[0].signature, expected.signature) << expected.method;
    }
}

} // namespace
} // namespace KxMobile
