#pragma once

#include "Engine/Geometry.h"
#include "KxMobile/Platform/Java/ViewKey.h"

#include <string>

namespace KxMobile
{

/// A handle on the shell's one native web view, which all handles share. Engine thread only.
class WebCorss
{
public:
    /// The handle of the payment and registration pages.
    static WebCorss& Instance();

    void LoadWeb(const std::string& url, bool interactive);
    void LoadWebFullScreen(const std::string& url);
    void LoadUrl(const std::string& url);
    void LoadUrlAndPostData(const std::string& url, const std::string& data);

    /// In screen pixels, y from the top; DisplayFix::FixWebViewRect converts.
    void ShowWeb(int x, int y, int width, int height);
    void ShowWeb(const Engine::Rect& pixels);
    void HideWeb();
    [[nodiscard]] bool IsShowWeb() const;

    void OpenSclaeFit();
    void ClearCookie();
    /// The shell keeps its view for good.
    void RemoveWeb() {}

private:
    Java::ViewKey m_key = Java::NewViewKey();
};

} // namespace KxMobile
