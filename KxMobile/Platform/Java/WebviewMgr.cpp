#include "KxMobile/Platform/Java/WebviewMgr.h"

#include "Engine/Services/JavaBridge.h"

namespace KxMobile::Java
{
namespace
{

using Engine::callJava;

constexpr char CLASS[] = "com/zov/utility/WebviewMgr";

} // namespace

void LoadWebWithJava(const std::string& url, bool interactive)
{
    callJava(CLASS, "LoadWebWithJava", url, interactive);
}

void LoadWebWithJavaFullScreen(const std::string& url)
{
    callJava(CLASS, "LoadWebWithJavaFullScreen", url);
}

void ShowWebViewWithJava(int x, int y, int width, int height)
{
    callJava(CLASS, "ShowWebViewWithJava", x, y, width, height);
}

void HideWebViewWithJava()
{
    callJava(CLASS, "HideWebViewWithJava");
}

void LoadUrlWithJava(ViewKey key, const std::string& url)
{
    callJava(CLASS, "LoadUrlWithJava", key, url);
}

void LoadUrlAndPostDataWithJava(const std::string& url, const std::string& data)
{
    callJava(CLASS, "LoadUrlAndPostDataWithJava", url, data);
}

void OpenSclaeFitWithJava(ViewKey key)
{
    callJava(CLASS, "OpenSclaeFitWithJava", key);
}

void ClearCookieWithJava()
{
    callJava(CLASS, "clearCookieWithJava");
}

bool IsShowWebWithJava()
{
    return callJava<bool>(CLASS, "IsShowWebWithJava").value_or(false);
}

} // namespace KxMobile::Java
