// The activity panel, whose icon stands in the lower right corner and not in the row.

#include "KxMobile/Common/MsgBox/MsgBoxMgr.h"
#include "KxMobile/Lobby/Activity/ActivityPanel.h"
#include "KxMobile/Lobby/ResourceNames/Activity.h"
#include "KxMobile/Lobby/StageMenu/CommonStageMenu.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/UI/Panels/BasePanelManager.h"

namespace KxMobile
{
namespace
{

constexpr int ACTIVITY_Z = 4;

void OpenTab(ActivityPanel* panel, bool (ActivityPanel::*select)(), const char* closedText)
{
    if (!panel)
        return;
    panel->Show();
    if (!(panel->*select)())
        MsgBoxMgr::GetInstance().RequestMsgBox(MsgBoxKind::CONFIRM, LocalizedText(closedText));
}

} // namespace

void CommonStageMenu::OpenActivityPanelFunction()
{
    RequestOptional(Slot::ACTIVITY, [this] {
        if (m_activity)
            m_activity->removeFromParent();
        const auto panel = ActivityPanel::create(ActivityType::LOBBY);
        AddPanel(panel, "ACTIVITY", m_topNode, ACTIVITY_Z);
        BasePanelManager::AddChild(m_pageNode, panel->GetPanel(), 0);
        m_activity = panel;
    });
}

void CommonStageMenu::OpenBoxMission()
{
    OpenTab(m_activity, &ActivityPanel::ShowBoxMission, ResourceNames::TEXT_ACTIVITY_BOX_CLOSED);
}

void CommonStageMenu::OpenPrizeActivity()
{
    OpenTab(m_activity, &ActivityPanel::ShowPrizeActivity, ResourceNames::TEXT_ACTIVITY_PRIZE_CLOSED);
}

} // namespace KxMobile
