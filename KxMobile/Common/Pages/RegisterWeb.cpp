#include "KxMobile/Common/Pages/RegisterWeb.h"

#include "Engine/Core/View.h"
#include "KxMobile/Common/Config/ConfigCross.h"
#include "KxMobile/Common/Facades/WebCorss.h"
#include "KxMobile/Platform/Settings/DeploymentSettings.h"
#include "KxMobile/UI/Overlays/LoadingView.h"
#include "KxMobile/UI/Overlays/LoadingView_c.h"
#include "Vaskor/Text/FillTemplate.h"

#include <utility>

using namespace KxMobile;

namespace
{

constexpr float OVERLAY_HIDE_DELAY = 0.3F;
/// Both fields take the source code, which tells the portal which kind of client brought the new member.
constexpr char REGISTER_PATH[] =
    "common/ad.aspx?c=MEMBER_REGISTER&s=MEMBER_REGISTER_KX_20000101_%s_001&t=HIT&re=games/mobile/member/"
    "MobileRegister.aspx?mode=2&forreg=MEMBER_REGISTER_KX_20000101_%s_001_R";
constexpr char SOURCE_CODE[] = "%dX%d";
constexpr int SOURCE_VERSION = 1;

} // namespace

void RegisterWeb::CreateRegisterWeb()
{
    if (!std::exchange(s_isShown, true))
        ShowRegisterWeb();
}

void RegisterWeb::RemoveRegisterWeb()
{
    if (std::exchange(s_isShown, false))
        HideRegisterWeb();
}

void RegisterWeb::ShowRegisterWeb()
{
    LoadingView_c::sharedLoadingView()->Loading();

    const std::string source = Vaskor::FillTemplate(SOURCE_CODE, ConfigCross::CLIENT_TYPE, SOURCE_VERSION);
    const std::string path = Vaskor::FillTemplate(REGISTER_PATH, source, source);

    const DeploymentSettings& settings = DeploymentSettings::Current();
    WebCorss& web = WebCorss::Instance();
    web.LoadWeb(settings.SecureUrl(settings.hosts.main, path), true);
    web.ClearCookie();
    web.ShowWeb({{}, Engine::View::getInstance().getFrameSize()});
}

void RegisterWeb::HideRegisterWeb()
{
    WebCorss::Instance().HideWeb();
    LoadingView::Instance()->UnLoading(OVERLAY_HIDE_DELAY);
}
