/*
 * Plays the Java side of the mobile app: a call made by method name is met by a handler that the
 * constructor registers. Device questions get fixed values or the current value of a member, and
 * calls about the web view and the text field change recorded state that a test can look at.
 * Nicknames and the social login post real forms to the portal's member pages, and the answer is
 * kept for the getter calls that follow.
 */
#include "Tests/Support/Game/FakeShell.h"

#include "Desktop/Portal/Web/MemberPages.h"
#include "Engine/Services/HttpClient.h"
#include "KxMobile/Common/Config/ConfigCross.h"
#include "KxMobile/Common/Facades/FacebookCross.h"
#include "KxMobile/Platform/Settings/DeploymentSettings.h"
#include "Vaskor/Text/Escape.h"

namespace Testing
{

using Support::JavaCall;

FakeShell::FakeShell(const std::filesystem::path& dataFolder) : m_cacheFolder(dataFolder / "cache")
{
    std::filesystem::create_directories(m_cacheFolder);
    AnswerForDevice();
    AnswerForViews();
    AnswerForNicknames();
    AnswerForSocialNetwork();
}

std::string FakeShell::LoadPage() const
{
    // Fetches the address last given to the web view, whether or not the view is shown, and blocks
    // until the answer is in.
    return Engine::HttpClient::instance().sendBlocking({.url = m_webView.address}).body;
}

std::string FakeShell::PostForm(const std::string& path, const std::map<std::string, std::string>& fields) const
{
    std::string body;
    // The map sorts the fields by name, and each ends with an ampersand:
    // "access_token=confirmed&uid=7&". Only values are encoded, so names must need no escaping.
    for (const auto& [name, value] : fields)
        body += name + "=" + Vaskor::PercentEncode(value) + "&";
    const std::string url = "http://" + KxMobile::DeploymentSettings::Current().hosts.main + path;
    return Engine::HttpClient::instance()
        .sendBlocking({.url = url, .method = Engine::HttpMethod::POST, .body = body})
        .body;
}

void FakeShell::On(const std::string& method, std::function<void(const JavaCall&)> action)
{
    // Handle wants a value back from every handler, so an action without a result answers with an
    // empty one.
    Handle(method, [action = std::move(action)](const JavaCall& call) {
        action(call);
        return Engine::JavaValue{};
    });
}

void FakeShell::AnswerForDevice()
{
    // Reads the member when the call comes, so a test can change the language midway. The network
    // switch below works the same way, while Answer is given its value once.
    Handle("GetLanguageWithJava", [this](const JavaCall&) { return static_cast<std::int32_t>(language); });
    Handle("isNetworkConnected", [this](const JavaCall&) { return hasNetwork; });
    Answer("getDeviceID", DEVICE_ID);
    Answer("getVersion", std::string(VERSION));
    Answer("getPackageName", std::string(KxMobile::ConfigCross::BUNDLE_IDENTIFIER));
    Answer("getAndOpenMacAddress", std::string("02:00:00:00:10:92"));
    Answer("CheckAppIsInstalled", false);
    Answer("sendRequestPurchase", true);
    // Unlike the real shell it trusts the name, so that a name which the library failed to escape shows.
    Handle("getImagePath", [this](const JavaCall& call) {
        const std::string path = m_cacheFolder.string() + "/" + call.Text(0);
        std::error_code ignored;
        // The first character is a flag and the rest is the path, as in "1/data/cache/a.png" for a
        // file that exists. The error code makes a failed lookup count as "0" instead of throwing.
        return (std::filesystem::is_regular_file(path, ignored) ? "1" : "0") + path;
    });
}

void FakeShell::AnswerForViews()
{
    On("LoadWebWithJava", [this](const JavaCall& call) { m_webView.address = call.Text(0); });
    // Here the address is the second argument, not the first. Loading a page this way leaves the
    // view shown or hidden as it was.
    On("LoadUrlWithJava", [this](const JavaCall& call) { m_webView.address = call.Text(1); });
    On("LoadWebWithJavaFullScreen", [this](const JavaCall& call) {
        m_webView.address = call.Text(0);
        m_webView.isShown = true;
    });
    On("ShowWebViewWithJava", [this](const JavaCall& call) {
        m_webView.area = {call.Int(0), call.Int(1), call.Int(2), call.Int(3)};
        m_webView.isShown = true;
    });
    // The address stays, so LoadPage still works on a hidden view.
    On("HideWebViewWithJava", [this](const JavaCall&) { m_webView.isShown = false; });
    Handle("IsShowWebWithJava", [this](const JavaCall&) { return m_webView.isShown; });

    On("beginTextEntry", [this](const JavaCall& call) { m_textField = call.Int(0); });
    On("endTextEntry", [this](const JavaCall& call) {
        // Only the field being edited can end the entry: if field 2 begins before field 1 ends,
        // the late end of field 1 leaves field 2 open.
        if (m_textField == call.Int(0))
            m_textField.reset();
    });
}

void FakeShell::AnswerForNicknames()
{
    // Without this, the answer to an earlier registration would pass for the new one's.
    On("InitNicknameRegister", [this](const JavaCall&) { m_nicknameAnswer.clear(); });
    On("SendNicknameForRegisterByJava", [this](const JavaCall& call) {
        // The form is sent and answered within this call, so the two getters below can be asked
        // straight after it.
        m_nicknameAnswer =
            PostForm(Portal::MemberPages::NICKNAME_PATH,
                     {{"lc", call.Text(0)}, {"nickname", call.Text(1)}, {"zodiac", std::to_string(call.Int(2))}});
    });
    Handle("GetIsRegisterSuccess", [this](const JavaCall&) { return m_nicknameAnswer == "OK"; });
    Handle("GetSuggestNickNameByJava", [this](const JavaCall&) {
        const std::string taken = "TAKEN ";
        // An answer of "TAKEN Ann2" suggests "Ann2"; any other answer suggests nothing.
        return m_nicknameAnswer.starts_with(taken) ? m_nicknameAnswer.substr(taken.size()) : "";
    });
}

void FakeShell::AnswerForSocialNetwork()
{
    using State = KxMobile::FacebookCross::ConnectionState;
    // Copied into the handlers, since they outlive this function.
    const std::string user = std::to_string(DEVICE_ID);

    On("LoginToFB", [this, user](const JavaCall&) {
        // Cleared first, so that a login which is not confirmed ends with no code even after an
        // earlier success.
        m_socialCode.clear();
        if (confirmsSocialLogin)
            m_socialCode =
                PostForm(Portal::MemberPages::SOCIAL_LOGIN_PATH, {{"uid", user}, {"access_token", "confirmed"}});
        // The code alone decides the state, so an empty answer from the portal counts as a failure
        // just as a refused login does.
        m_socialState = static_cast<int>(m_socialCode.empty() ? State::FAILED : State::CONNECTED);
    });
    On("LogoutFromFB", [this](const JavaCall&) {
        m_socialCode.clear();
        m_socialState = 0;
    });
    Handle("GetFBConnectState", [this](const JavaCall&) { return m_socialState; });
    Handle("GetFacebookLc", [this](const JavaCall&) { return m_socialCode; });
    // The ID is given out only while there is a code, so it disappears again on logout.
    Handle("GetSelfFacebookID", [this, user](const JavaCall&) { return m_socialCode.empty() ? "" : user; });
}

} // namespace Testing
