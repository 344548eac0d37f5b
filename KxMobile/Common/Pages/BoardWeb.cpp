#include "KxMobile/Common/Pages/BoardWeb.h"

#include "KxMobile/Common/Config/ConfigReader.h"
#include "KxMobile/UI/DisplayFix.h"

void BoardWeb::LoadWeb()
{
    const auto& config = KxMobile::ConfigReader::Instance();
    m_views = Views{};
    m_views->advertisement.LoadWeb(config.GetConfigData("KxBoardAd"), false);
    m_views->content.LoadWeb(config.GetConfigData("KxBoardContent"), true);
}

void BoardWeb::SetUpperUrl(const Engine::Rect& rect)
{
    if (m_views)
        m_views->advertisement.ShowWeb(DisplayFix::FixWebViewRect(rect));
}

void BoardWeb::SetContentUrl(const Engine::Rect& rect)
{
    if (m_views)
        m_views->content.ShowWeb(DisplayFix::FixWebViewRect(rect));
}

void BoardWeb::HiddenWeb()
{
    if (!m_views)
        return;
    m_views->advertisement.HideWeb();
    m_views->content.HideWeb();
}
