#pragma once

#include "Engine/Geometry.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "Tests/Support/Java/FakeJavaBridge.h"

#include <filesystem>

namespace Testing
{

/// A Java bridge that answers as the desktop shell does, and keeps what the shell would show. It registers nicknames
/// and logs in socially at the portal, before the call returns. Any answer can be scripted anew. Engine thread only.
class FakeShell : public Support::FakeJavaBridge
{
public:
    static constexpr std::int64_t DEVICE_ID = 4242;
    static constexpr const char* VERSION = "1.0.0";

    struct WebView
    {
        std::string address;
        bool isShown = false;
        /// In screen pixels, y from the top.
        Engine::Rect area;
    };

    explicit FakeShell(const std::filesystem::path& dataFolder);

    /// Where getImagePath keeps files.
    [[nodiscard]] const std::filesystem::path& CacheFolder() const { return m_cacheFolder; }
    [[nodiscard]] const WebView& GetWebView() const { return m_webView; }
    /// The body of the page that the web view was last told to load.
    [[nodiscard]] std::string LoadPage() const;
    /// Posts a form to a path of the portal, as a page would, and gives the answer's body.
    std::string PostForm(const std::string& path, const std::map<std::string, std::string>& fields) const;
    /// The key of the open text field, if there is one.
    [[nodiscard]] std::optional<int> GetTextField() const { return m_textField; }
    void CloseTextField() { m_textField.reset(); }

    KxMobile::LANGUAGE_TYPE language = KxMobile::LANGUAGE_ENGLISH;
    bool hasNetwork = true;
    /// What the player answers when asked to log in to the social network.
    bool confirmsSocialLogin = true;

private:
    /// For a void method.
    void On(const std::string& method, std::function<void(const Support::JavaCall&)> action);
    void AnswerForDevice();
    void AnswerForViews();
    void AnswerForNicknames();
    void AnswerForSocialNetwork();

    std::filesystem::path m_cacheFolder;
    WebView m_webView;
    std::optional<int> m_textField;
    std::string m_nicknameAnswer;
    int m_socialState = 0;
    std::string m_socialCode;
};

} // namespace Testing
