/*
 * Forwards page loading, placement and cookie calls to the shell's web view. Only LoadUrl and
 * OpenSclaeFit pass this handle's m_key; the other calls name no handle, so hiding or showing
 * through one handle affects the view that all of them use.
 */
#include "KxMobile/Common/Facades/WebCorss.h"

#include "KxMobile/Platform/Java/WebviewMgr.h"
#include "Vaskor/Singleton.h"

namespace KxMobile
{

WebCorss& WebCorss::Instance()
{
    return *Vaskor::Singleton<WebCorss>::Instance();
}

void WebCorss::LoadWeb(const std::string& url, bool interactive)
{
    Java::LoadWebWithJava(url, interactive);
}

void WebCorss::LoadWebFullScreen(const std::string& url)
{
    Java::LoadWebWithJavaFullScreen(url);
}

void WebCorss::LoadUrl(const std::string& url)
{
    Java::LoadUrlWithJava(m_key, url);
}

void WebCorss::LoadUrlAndPostData(const std::string& url, const std::string& data)
{
    Java::LoadUrlAndPostDataWithJava(url, data);
}

void WebCorss::ShowWeb(int x, int y, int width, int height)
{
    Java::ShowWebViewWithJava(x, y, width, height);
}

// Fractions are cut off towards zero, so an x of 10.9 becomes 10. The rectangle must already be in
// screen pixels, as nothing is scaled here.
void WebCorss::ShowWeb(const Engine::Rect& pixels)
{
    ShowWeb(static_cast<int>(pixels.origin.x), static_cast<int>(pixels.origin.y), static_cast<int>(pixels.size.width),
            static_cast<int>(pixels.size.height));
}

void WebCorss::HideWeb()
{
    Java::HideWebViewWithJava();
}

bool WebCorss::IsShowWeb() const
{
    return Java::IsShowWebWithJava();
}

void WebCorss::OpenSclaeFit()
{
    Java::OpenSclaeFitWithJava(m_key);
}

void WebCorss::ClearCookie()
{
    Java::ClearCookieWithJava();
}

} // namespace KxMobile
