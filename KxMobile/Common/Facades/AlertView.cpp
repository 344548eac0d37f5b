/*
 * Shows a message in the platform's alert box through the engine's helper.
 */
#include "KxMobile/Common/Facades/AlertView.h"

#include "Engine/Services/EngineHelper.h"
#include "Vaskor/Singleton.h"

AlertView& AlertView::Instance()
{
    return *Vaskor::Singleton<AlertView>::Instance();
}

void AlertView::ShowAlert(const std::string& message, const std::string& title)
{
    // The helper takes the title first, the reverse of this method's order.
    Engine::EngineHelper::showAlert(title, message);
}
