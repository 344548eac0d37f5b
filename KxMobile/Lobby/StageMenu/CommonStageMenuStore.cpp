// The ways to more coins: the store, the timed offer, the deposit page and the refill wheel.

#include "Kobaltrix2/UserClient/Models/Deposit/DepositFavorModel.h"
#include "KxMobile/Common/Facades/AvatarChangerCross.h"
#include "KxMobile/Lobby/Offer/DepositFavorView.h"
#include "KxMobile/Lobby/StageMenu/CommonStageMenu.h"
#include "KxMobile/Lobby/Store/BuyMoreMenu.h"
#include "KxMobile/UI/Frame/CommonUIMenu.h"
#include "KxMobile/UI/Frame/CommonUIMgr.h"

namespace KxMobile
{

void CommonStageMenu::OpenStoreFunction(std::function<void()> requestCode)
{
    if (!requestCode)
        return;
    if (!m_buy)
        m_buy = std::move(requestCode);
    Request(Slot::STORE, [this] {
        const auto store = BuyMoreMenu::Create(m_buy);
        AddPanel(store, "STORE", m_panelNode);
        m_store = store;
    });
}

void CommonStageMenu::ExpectStore()
{
    SetIsBuyMoreObjectShow(true);
    m_isStoreExpected = true;
}

void CommonStageMenu::SetBuyMoreEntry(const BuyMoreMenuEntry& entry)
{
    if (entry.lc.empty())
        return HideBuyMoreObject();
    // The player may have closed the store while its code was on the way.
    if (std::exchange(m_isStoreExpected, false) && IsBuyMoreObjectShow())
        m_store->SetBuyMoreEntry(entry);
    Kx2::DepositFavorModel::Instance()->OnReplyLcEncode(entry.lc);
    if (m_entry.usesAvatarChanger)
        AvatarChangerCross::Instance().OnReplyLcEncode(entry.lc);
}

void CommonStageMenu::SetIsBuyMoreObjectShow(bool isShown)
{
    if (m_store)
        m_store->SetObjectShow(isShown);
}

bool CommonStageMenu::IsBuyMoreObjectShow() const
{
    return m_store && m_store->IsObjectShow();
}

void CommonStageMenu::HideBuyMoreObject()
{
    if (m_store)
        m_store->Hide();
}

void CommonStageMenu::OpenDepositFavorViewFunction()
{
    RequestOptional(Slot::DEPOSIT_FAVOR, [this] {
        const auto offer = Engine::makeRef<DepositFavorView>(m_entry.userClient, m_entry.gameKind);
        offer->setObjectName("DEPOSITFAVOR");
        offer->SetManager(m_manager);
        m_pageNode->addChild(offer, 0, static_cast<int>(Slot::DEPOSIT_FAVOR));
        offer->ReqFavorInfo();
    });
}

void CommonStageMenu::OpenDepositPage(CommonUIMenuDelegate* delegate)
{
    if (!m_buy && delegate)
        m_buy = [delegate] { delegate->ShowCommonUIPage(CommonUIMenuTag::DEPOSIT); };
    Request(Slot::DEPOSIT, [this, delegate] {
        const auto tab = CommonUIMenu::create(delegate, BuyMoreMenu::CAPTION_KEY, CommonUIMenuTag::DEPOSIT,
                                              BuyMoreMenu::ICON.normal, BuyMoreMenu::ICON.pressed);
        AddPanel(tab, "DEPOSIT", m_panelNode);
        m_depositTab = tab;
    });
}

void CommonStageMenu::HideDepositPage()
{
    if (m_depositTab)
        m_depositTab->Hide();
}

void CommonStageMenu::OpenRefillWheelPage(CommonUIMenuDelegate* delegate)
{
    RequestOptional(Slot::REFILL_WHEEL, [this, delegate] {
        const auto tab = CommonUIMenu::create(delegate, "STRING_COMMON_REFILL_WHEEL", CommonUIMenuTag::REFILL_WHEEL,
                                              "CommonUI_Refill_Normal.png", "CommonUI_Refill_Selected.png");
        tab->setObjectName("REFILL_WHEEL");
        m_refillWheelTab = m_pageNode->add(tab, 0, static_cast<int>(Slot::REFILL_WHEEL));
    });
}

void CommonStageMenu::ShowRefillWheelIcon(bool show)
{
    if (show)
        m_manager->AddObjectToMgr(m_refillWheelTab);
    else
        m_manager->RemoveObjectFromMgr(m_refillWheelTab);
    m_manager->UpdateCommonUIViewDefault();
}

void CommonStageMenu::ShowRefillWheelPage()
{
    if (m_refillWheelTab)
        m_refillWheelTab->Show();
}

void CommonStageMenu::HideRefillWheelPage()
{
    if (m_refillWheelTab)
        m_refillWheelTab->Hide();
}

} // namespace KxMobile
