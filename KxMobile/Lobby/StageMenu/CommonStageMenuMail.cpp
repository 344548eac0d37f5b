// The mail box.

#include "KxMobile/Lobby/Mail/MailView.h"
#include "KxMobile/Lobby/StageMenu/CommonStageMenu.h"

namespace KxMobile
{

void CommonStageMenu::OpenMailFunction(std::shared_ptr<Kx2::IUserClient> userClient)
{
    RequestOptional(Slot::MAIL, [this, userClient = std::move(userClient)] {
        AddPanel(MailView::CreateMailView(userClient, static_cast<int>(m_entry.accountId), m_entry.nickname), "MAIL",
                 m_panelNode);
    });
}

} // namespace KxMobile
