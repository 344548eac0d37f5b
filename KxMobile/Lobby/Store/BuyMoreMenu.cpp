#include "KxMobile/Lobby/Store/BuyMoreMenu.h"

#include "KxMobile/Common/MsgBox/MsgBoxMgr.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"

using namespace KxMobile;

Engine::Ref<BuyMoreMenu> BuyMoreMenu::Create(std::function<void()> requestCode)
{
    return Engine::makeRef<BuyMoreMenu>(std::move(requestCode));
}

BuyMoreMenu::~BuyMoreMenu()
{
    MsgBoxMgr::GetInstance().setDelayShow(false);
}

void BuyMoreMenu::MainProcess()
{
    const std::optional<BuyMoreMenuEntry> entry = std::exchange(m_entry, std::nullopt);
    if (!entry)
        return;
    if (!m_page)
    {
        m_page = add(PayWeb::CreatePayWeb({this, entry->isBankrupt, entry->money, entry->nickname, entry->lc}));
        MsgBoxMgr::GetInstance().setDelayShow(true);
    }
    ShowActionFinished();
}

void BuyMoreMenu::SetMoney(const std::string& text)
{
    if (m_page)
        m_page->SetMoney(text);
}

void BuyMoreMenu::ShowObject()
{
    if (m_requestCode)
        m_requestCode();
}

void BuyMoreMenu::HideObject()
{
    if (PayWeb* page = std::exchange(m_page, nullptr))
    {
        page->HidePayWeb();
        removeChild(page);
        MsgBoxMgr::GetInstance().setDelayShow(false);
    }
    m_entry.reset();
    HideActionFinished();
}

std::string BuyMoreMenu::GetUIDisplayName()
{
    return SystemText(CAPTION_KEY);
}
