/*
 * Runs the deposit store page as a state machine that visit ticks. Create starts it at START, from
 * where it loads the current kind's product list, shows it and rests in SHOWN. A tap on a product
 * leads to WAIT_PAY_PAGE, until OnReplyLcEncode brings the login code for the payment page. The
 * model's and the store's callbacks leave the nodes alone and request a state, which a later tick
 * acts on. Init must come before Create, which already reads the user client.
 */
#include "KxMobile/Lobby/DepositStore/DepositView.h"

#include "Engine/Services/NotificationCenter.h"
#include "Kobaltrix2/UserClient/Models/Deposit/AppStoreModel.h"
#include "Kobaltrix2/UserClient/Models/Deposit/DepositFavorModel.h"
#include "KxMobile/Common/Facades/GoogleAnalyticsCross.h"
#include "KxMobile/Common/Facades/WebCorss.h"
#include "KxMobile/Common/MsgBox/MsgBoxMgr.h"
#include "KxMobile/Lobby/DepositStore/AppStoreProvider.h"
#include "KxMobile/Lobby/DepositStore/DepositCell.h"
#include "KxMobile/Platform/Java/UrlConnect.h"
#include "KxMobile/Platform/ResourceNames/Identity.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Frame/CommonUIMenu.h"
#include "KxMobile/UI/Lists/BaseTableView.h"
#include "KxMobile/UI/Overlays/LoadingView.h"
#include "Vaskor/Trace.h"

using namespace Engine;
using Vaskor::Trace::WriteInfo;

namespace KxMobile
{
namespace
{

constexpr int LOADING_SECONDS = 60;
constexpr char UNLOADING_TIMER[] = "Unloading";
/// Keeps rounding from leaving a gap under the web view.
constexpr float WEB_VIEW_SURPLUS = 2;

void CloseWeb()
{
    MsgBoxMgr::GetInstance().setDelayShow(false);
    WebCorss::Instance().HideWeb();
}

} // namespace

DepositView::DepositView() : SwitchLayer("DepositView") {}

DepositView::~DepositView()
{
    // A page that dies while it is shown takes its overlay and its web view with it.
    if (m_nodes.root)
        DepositView::Destroy();
}

void DepositView::Init(std::shared_ptr<Kx2::IUserClient> userClient, Kx2::UserClientKey key,
                       CommonUIMenuDelegate* delegate)
{
    m_userClient = std::move(userClient);
    m_delegate = delegate;
    AppStoreProvider::SetPurchase(m_userClient->GetUserName(), static_cast<int>(m_userClient->GetAccountId()));
    m_model = makeRef<DepositModelAndroid>(m_userClient, key);
    m_model->setCallback(this);
    m_storeModel = m_userClient->RequireAppStoreModel();
}

void DepositView::Create()
{
    if (m_nodes.root)
        return;
    AppStoreProvider::AddStoreCallback(this);
    CreateNodes();
    UpdateUserInfo();
    // Set last, because CreateNodes may click a tab and so request LOAD_LIST; START leads there
    // anyway.
    m_state = DEPOSIT_STATE::START;
}

void DepositView::Destroy()
{
    AppStoreProvider::RemoveStoreCallback(this);
    if (m_nodes.root)
        Unloading();
    m_nodes = {};
    // Assigned directly, since RequestState does nothing once the root is null. Left in
    // WAIT_PAY_PAGE, the page would ignore the tab click that CreateTabs makes at the next
    // opening.
    m_state = DEPOSIT_STATE::NOT_STARTED;
    CloseWeb();
}

void DepositView::visit()
{
    if (m_model)
        Process();
    SwitchLayer::visit();
}

// Drops requests that come while the page is hidden, so a late list or purchase report cannot wake
// it.
void DepositView::RequestState(DEPOSIT_STATE state)
{
    if (m_nodes.root)
        m_state = state;
}

void DepositView::Process()
{
    m_model->Process();
    CheckReceiptTableProcess();
    switch (m_state.Tick())
    {
    case DEPOSIT_STATE::START:
        return RequestState(DEPOSIT_STATE::LOAD_LIST);
    case DEPOSIT_STATE::LOAD_LIST:
        // The list is asked for once; further ticks in this state wait for a model callback to
        // request LIST_READY.
        if (!m_state.IsJustEntered())
            return;
        if (!m_model->IsNeedUpdateProductList(m_kind))
            return OnProductSuccessCallback(m_kind);
        // After 60 seconds only the overlay goes. The state stays, so a late answer is still
        // shown.
        Loading(LOADING_SECONDS);
        return RequestAndroidProductList();
    case DEPOSIT_STATE::LIST_READY:
        ShowProductList();
        Unloading();
        return RequestState(DEPOSIT_STATE::SHOWN);
    // A cancelled or completed purchase only requests this state, so its loading overlay is taken
    // down here.
    case DEPOSIT_STATE::SHOWN:
        return Unloading();
    case DEPOSIT_STATE::WAIT_PAY_PAGE:
    case DEPOSIT_STATE::NOT_STARTED:
        return;
    }
}

void DepositView::CheckReceiptTableProcess()
{
    for (const AppStoreRequestEntry& entry : AppStoreProvider::TakeReceipts())
    {
        const std::optional<std::string> id = entry.GetId();
        // A receipt without a readable id is still sent on, with an empty id, and not dropped.
        if (!id)
            WriteInfo("AppStoreView::s_receiptTable parse error!!");
        m_storeModel->SendReceipt(entry.receipt, id.value_or(""));
    }
}

bool DepositView::RequestMACProductList() const
{
    return m_storeModel->GetProductListV2().empty();
}

void DepositView::UpdateUserInfo()
{
    if (!m_nodes.root)
        return;
    m_nodes.coins->setString(std::to_string(m_userClient->GetMoney(Kx2::CurrencyType::COIN)));
    m_nodes.diamonds->setString(std::to_string(m_userClient->GetDiamond()));
    // The parent is the box made by AddBalance, so background and icon vanish together with the
    // number.
    m_nodes.diamonds->getParent()->setVisible(m_isDiamondEnabled);
}

void DepositView::ShowProductList()
{
    std::vector<Kx2::ProductInfo> products;
    if (!m_model->GetProductList(m_kind, products))
        return;
    m_nodes.table->ClearCell();
    for (const Kx2::ProductInfo& product : products)
    {
        const auto cell = DepositCell::create();
        // The count before adding serves as the cell's index: three products get 0, 1 and 2.
        cell->InitProduct(product, m_nodes.table->GetCellCount());
        cell->SetCallback([this](BaseCell* sender) { OnProductClick(sender); });
        m_nodes.table->AddCell(cell);
    }
    m_nodes.table->Refresh();
}

void DepositView::OnMenuClick(MenuItem* sender)
{
    if (IsWaitingForPayPage())
        return;
    // Comes before the early return, because the click that CreateTabs makes may be for the kind
    // that is already current, and its tab must still be marked.
    SelectButton(sender);
    const auto kind = static_cast<Kx2::PrizeKind>(sender->getTag());
    if (kind == m_kind)
        return;
    if (WebCorss::Instance().IsShowWeb())
        CloseWeb();
    // Empties the table at once, so that the other kind's products cannot be picked while the new
    // list loads.
    m_nodes.table->ClearCell();
    m_nodes.table->Refresh();
    m_kind = kind;
    RequestState(DEPOSIT_STATE::LOAD_LIST);
}

void DepositView::SelectButton(const MenuItem* tab)
{
    for (const Ref<Node>& child : m_nodes.tabs->getChildren())
    {
        auto& item = static_cast<MenuItem&>(*child);
        if (&item == tab)
            item.selected();
        else
            item.unselected();
    }
}

void DepositView::OnProductClick(BaseCell* sender)
{
    const auto* cell = dynamic_cast<DepositCell*>(sender);
    // One purchase at a time, since GetPayWebURL answers for the product noted last and forgets
    // the others.
    if (!cell || IsWaitingForPayPage())
        return;
    const Kx2::ProductInfo& product = cell->getProductInfo();
    WriteInfo("buy product : %s", product.name);
    if (cell->getType() == DepositCell::Type::ILLUSTRATION)
    {
        // CloseWeb sets this back, so the web view has to be closed through it.
        MsgBoxMgr::GetInstance().setDelayShow(true);
        WebCorss::Instance().ShowWeb(DisplayFix::FixWebViewRect({GetVisibleOrigin(), GetVisibleSize()}));
        WebCorss::Instance().LoadWebFullScreen(cell->getIllustrateUrl());
        return RequestState(DEPOSIT_STATE::SHOWN);
    }
    Loading(LOADING_SECONDS);
    m_model->RequestShowPayWeb(product);
    GoogleAnalyticsCross::Instance().SendEvent("Deposit", "Click", product.shortName, product.point);
    RequestState(DEPOSIT_STATE::WAIT_PAY_PAGE);
}

void DepositView::OnReplyLcEncode(const std::string& lc)
{
    // Comes before the check for a hidden page, because it also makes the model forget the noted
    // products, which would otherwise wait for the next code.
    const std::string address = m_model->GetPayWebURL(lc.c_str());
    if (!m_nodes.root)
        return;
    Unloading();
    if (address.empty())
        return;
    if (!lc.empty())
    {
        Java::setUserLC(lc);
        ShowWeb(address);
    }
    RequestState(DEPOSIT_STATE::SHOWN);
}

void DepositView::ShowWeb(const std::string& url)
{
    MsgBoxMgr::GetInstance().setDelayShow(true);
    WebCorss::Instance().LoadWeb(url, true);
    // The area is the screen below the title bar, with the surplus added at the bottom only. For a
    // screen 720 high from 0 and a bar of 80, it starts at -2 and is 720 + 2 - 80 = 642 high, so
    // its top stays at 640, the bar's lower edge.
    Rect area{GetVisibleOrigin(), GetVisibleSize()};
    area.origin.y -= WEB_VIEW_SURPLUS;
    area.size.height += WEB_VIEW_SURPLUS - m_nodes.titleBar->getContentSize().height;
    WebCorss::Instance().ShowWeb(DisplayFix::FixWebViewRect(area));
}

void DepositView::HideView()
{
    if (WebCorss::Instance().IsShowWeb())
        return CloseWeb();
    if (isRunning())
        return;
    // The delegate may let go of the last reference to the page, and the notification below still
    // passes it on.
    const Ref<DepositView> keepAlive(this);
    if (m_delegate)
        m_delegate->HideCommonUIPage(CommonUIMenuTag::DEPOSIT);
    NotificationCenter::instance().post(ResourceNames::EVENT_DEPOSIT_RETURN_THEME_LIST, this);
}

void DepositView::Loading(int seconds)
{
    LoadingView::Instance()->AlphaLoading();
    // An earlier countdown would cut the new overlay short. With zero or fewer seconds none is
    // started, and the overlay stays until Unloading is called.
    unschedule(UNLOADING_TIMER);
    if (seconds > 0)
        scheduleOnce(
            UNLOADING_TIMER, [this](float) { Unloading(); }, static_cast<float>(seconds));
}

void DepositView::Unloading()
{
    unschedule(UNLOADING_TIMER);
    LoadingView::Instance()->UnLoading();
}

void DepositView::OnProductSuccessCallback(const Kx2::PrizeKind& /*kind*/)
{
    RequestState(DEPOSIT_STATE::LIST_READY);
}

// The same state as after a success: the model keeps its old list, so that is shown, or the table
// is left alone if there is none, and the overlay goes either way.
void DepositView::OnProductErrorCallback(const Kx2::PrizeKind& /*kind*/)
{
    RequestState(DEPOSIT_STATE::LIST_READY);
}

void DepositView::OnUserCancelPurchase()
{
    RequestState(DEPOSIT_STATE::SHOWN);
}

void DepositView::OnUnlockLobbyButton()
{
    RequestState(DEPOSIT_STATE::SHOWN);
}

void DepositView::BuyProductComplete()
{
    WriteInfo("DepositView::BuyProductComplete()");
    RequestState(DEPOSIT_STATE::SHOWN);
}

// Requests LIST_READY and not LOAD_LIST, so the table is filled again from the list the model
// holds, without a new request.
void DepositView::PurchaseResponds()
{
    WriteInfo("DepositView::PurchaseResponds()");
    m_storeModel->SetPurchaseResponded(true);
    Kx2::DepositFavorModel::Instance()->ReqFavorInfo();
    RequestState(DEPOSIT_STATE::LIST_READY);
}

// This report and those below it only leave a trace. The interface demands a definition for each,
// but they change neither the state nor the overlay.
void DepositView::OnNotifyRechargeLoading()
{
    WriteInfo("AppStoreView::OnNotifyRechargeLoading()");
}

void DepositView::OnNotifyUpdatePurchaseData()
{
    WriteInfo("AppStoreView::OnNotifyUpdatePurchaseData()");
}

void DepositView::QueryPurchaseData()
{
    WriteInfo("AppStoreView::QueryPurchaseData()");
}

void DepositView::OnUpdateLumcoins(int /*coins*/)
{
    WriteInfo("AppStoreView::OnUpdateLumcoins()");
}

void DepositView::OnRechargeFailed()
{
    WriteInfo("AppStoreView::OnRechargeFailed()");
}

void DepositView::OnRechargeTimeout()
{
    WriteInfo("AppStoreView::OnRechargeTimeout()");
}

void DepositView::OnRechargeServiceNotAvailable()
{
    WriteInfo("AppStoreView::OnRechargeServiceNotAvailable()");
}

void DepositView::OnRechargeEnter()
{
    WriteInfo("AppStoreView::OnRechargeEnter()");
}

void DepositView::OnReceiveQuotaCheckFails(int /*reason*/)
{
    WriteInfo("AppStoreView::OnReceiveQuotaCheckFails()");
}

} // namespace KxMobile
