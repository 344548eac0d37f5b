// The pages about players: the friends list and the player's own record.

#include "KxMobile/Lobby/Friends/FriendsListView.h"
#include "KxMobile/Lobby/Record/RecordPage.h"
#include "KxMobile/Lobby/StageMenu/CommonStageMenu.h"

namespace KxMobile
{

void CommonStageMenu::OpenFriendsFunction()
{
    Request(Slot::FRIEND, [this] { AddPanel(FriendsListView::Create(), "FRIEND", m_panelNode); });
}

void CommonStageMenu::OpenRecordPage(RecordPageDelegate* delegate)
{
    Request(Slot::RECORD_PAGE, [this, delegate] {
        const auto page = Engine::makeRef<RecordPage>(delegate);
        AddPanel(page, "RECORD_PAGE", m_panelNode);
        m_recordPage = page;
    });
}

void CommonStageMenu::HideRecordPage()
{
    if (m_recordPage)
        m_recordPage->HideRecordPage();
}

} // namespace KxMobile
