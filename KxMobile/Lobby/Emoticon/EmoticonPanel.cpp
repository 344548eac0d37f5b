/*
 * Carries emoticons between the table's game and the screen. The model's callbacks put closures
 * into m_reports, and visit() runs them on the engine thread, where they fill m_entries, mark
 * owned sets or queue animations. A list of paid sets switches the state to SETS_READY, upon which
 * the next check in visit() rebuilds the tabs; after that visit() plays what is due in the two
 * queues. A click on a face either queues the player's own emoticon, explains a condition or asks
 * about a purchase.
 */
#include "KxMobile/Lobby/Emoticon/EmoticonPanel.h"

#include "Kobaltrix2/Common/IUserClient.h"
#include "KxMobile/Common/MsgBox/MsgBoxMgr.h"
#include "KxMobile/Lobby/Emoticon/EmoticonCell.h"
#include "KxMobile/Lobby/ResourceNames/PokerServices.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/Platform/Settings/UserPreferences.h"
#include "KxMobile/UI/DisplayFix.h"
#include "Vaskor/ExceptionCatcher.h"
#include "Vaskor/Text/FillTemplate.h"
#include "Vaskor/Trace.h"

using namespace Engine;
using Vaskor::Trace::WriteVerbose;

namespace KxMobile
{

Ref<EmoticonPanel> EmoticonPanel::create(const std::shared_ptr<Kx2::IUserClient>& userClient,
                                         const std::shared_ptr<Kx2::IGameClient>& gameClient, Point iconPosition)
{
    return makeRef<EmoticonPanel>(userClient, gameClient, iconPosition);
}

EmoticonPanel::EmoticonPanel(const std::shared_ptr<Kx2::IUserClient>& userClient,
                             const std::shared_ptr<Kx2::IGameClient>& gameClient, Point iconPosition)
{
    // InitUI() goes first, since it creates the icon menu that SetIconPosition() moves.
    InitUI();
    SetIconPosition(iconPosition);
    // Without a user client there is no model: the icon stays hidden for want of sets, and Send()
    // only traces.
    if (!userClient)
        return;
    m_userId = userClient->GetAccountId();
    m_model = std::make_unique<Kx2::EmotionModel>(userClient, gameClient);
    // The delegate is set before Init(), so that a report which follows from it finds its
    // receiver.
    m_model->SetCallBackDelegate(this);
    m_model->Init();
}

EmoticonPanel::~EmoticonPanel()
{
    if (m_model)
    {
        // The model is detached before it ends, so that it no longer calls into an object that is
        // being destroyed.
        m_model->SetCallBackDelegate(nullptr);
        m_model->End();
    }
    // The panel and the animation node hang in the scene beside this layer, not below it, and
    // would otherwise stay there after it.
    m_panel->removeFromParent();
    m_animateNode->removeFromParent();
}

void EmoticonPanel::SetAnimatePosition(std::span<const Point> seatPoints)
{
    m_seatPoints.assign(seatPoints.begin(), seatPoints.end());
}

void EmoticonPanel::SetPlayerAccountId(std::span<const std::uint32_t> ids)
{
    // Ids and points are paired by index, so SetAnimatePosition() has to be called first. With
    // three ids and two points the third account gets no seat. The points are copied: after new
    // ones are set, this must be called again. An id that appears twice keeps its later seat.
    m_seatOfAccount.clear();
    for (std::size_t seat = 0; seat < std::min(ids.size(), m_seatPoints.size()); ++seat)
        m_seatOfAccount[ids[seat]] = m_seatPoints[seat];
}

void EmoticonPanel::ClearAndHide()
{
    if (m_tabs.empty())
        return;
    setVisible(false);
    m_own.ClearAnimateQueue();
    m_others.ClearAnimateQueue();
    // This also turns the icon back on within the hidden layer, so making the layer visible again
    // is enough to show it.
    SetPanelShow(false);
}

void EmoticonPanel::SendCommand(UserToEmotionCommandType type)
{
    Send(Kx2::Command(type, std::uint32_t{0}));
}

void EmoticonPanel::Send(const Kx2::Command& command)
{
    if (m_model)
        m_model->SendEmotionCommand(command);
    else
        WriteVerbose("Error, MotionModle == NULL");
}

void EmoticonPanel::visit()
{
    // Reports run in the order of their arrival, each guarded on its own, so that one that throws
    // does not keep the others or the drawing from their turn.
    for (std::function<void()> report; m_reports.TryPopFront(report);)
        Vaskor::CallGuarded(report);
    // With this preference on, reports are still worked off, but no tabs are built and nothing of
    // the layer is drawn.
    if (UserPreferences::Instance().FindIsBoolEnabled(UserPreferences::IS_APPLE_TEST))
        return;

    const EmoticonState state = m_state.Tick();
    if (state == EmoticonState::SETS_READY)
    {
        // The tab objects must exist before ResetMenuList() can place their nodes.
        InitEmoticonObjects();
        ResetMenuList();
        m_state = EmoticonState::RUNNING;
    }
    else if (state == EmoticonState::RUNNING)
    {
        CheckAnimation(m_own);
        CheckAnimation(m_others);
    }
    Layer::visit();
}

void EmoticonPanel::OnEmotionRoleInfo(const std::vector<Kx2::NewRoleData>& roles)
{
    // The list is copied into the closure, because the caller's reference need not outlive this
    // call. New entries have no ownership dates, and the tabs keep the old sets until the paid
    // list arrives.
    m_reports.PushBack([this, roles] { m_entries = std::vector<EmoticonObjectEntry>(roles.begin(), roles.end()); });
}

void EmoticonPanel::OnEmotionPaidRoleInfo(const std::vector<Kx2::RolePaidInfo>& paidRoles)
{
    m_reports.PushBack([this, paidRoles] { MarkOwned(paidRoles); });
}

void EmoticonPanel::OnEmotionInfo(Kx2::EmotionInfo info)
{
    m_reports.PushBack([this, info] {
        // The player's own emoticon was queued at the click, so playing the game's echo would show
        // it twice. The id is compared when the report runs, on the engine thread.
        if (info.senderId == m_userId)
            WriteVerbose("收到自己發出的");
        else
            RequestAnimation(info);
    });
}

void EmoticonPanel::OnEmotionRefuse(Kx2::EmotionRefuse refusal)
{
    WriteVerbose("EmoticonPanel::OnEmotionRefuse");
    WriteVerbose("roleId[%d] faceId[%d] reason[%d]", refusal.roleId, refusal.faceId, refusal.reason);
}

void EmoticonPanel::OnEmotionPurchaseResult(std::uint8_t /*result*/)
{
    WriteVerbose("EmoticonPanel::OnEmotionPurchaseResult");
}

void EmoticonPanel::MarkOwned(const std::vector<Kx2::RolePaidInfo>& paidRoles)
{
    for (const Kx2::RolePaidInfo& paid : paidRoles)
    {
        for (EmoticonObjectEntry& entry : m_entries)
        {
            if (entry.GetRole().roleId == paid.roleId)
                entry.SetOwnedUntil(paid.paidUntil);
        }
    }
    // Set even when the list is empty, since free sets need tabs as well. It also rebuilds the
    // tabs after a purchase.
    m_state = EmoticonState::SETS_READY;
}

// Searches the tabs and not m_entries, so a set is known only once its tab is built. The pointer
// leads into the tab and is good until the next rebuild.
const EmoticonObjectEntry* EmoticonPanel::FindSet(std::uint8_t roleId) const
{
    for (const auto& tab : m_tabs)
    {
        if (tab->GetEntry().GetRole().roleId == roleId)
            return &tab->GetEntry();
    }
    return nullptr;
}

void EmoticonPanel::OnEmoticonClick(BaseCell* sender)
{
    const auto* cell = dynamic_cast<EmoticonCell*>(sender);
    const EmoticonObjectEntry* set = cell ? FindSet(cell->GetEntry().roleId) : nullptr;
    if (!set || !m_panel->isVisible())
        return;

    const Kx2::RoleData& role = set->GetRole();
    if (set->IsUsable())
    {
        // Nothing is sent yet: CheckAnimation() tells the group when the emoticon's turn comes.
        RequestAnimation({m_userId, role.roleId, cell->GetEntry().faceId});
        SetPanelShow(false);
    }
    else if (role.price < 0)
    {
        MsgBoxMgr::GetInstance().RequestMsgBox(
            MsgBoxKind::CONFIRM,
            Vaskor::FillTemplate(LocalizedText(ResourceNames::TEXT_EMOTICON_LIMITED), role.condition));
    }
    else
    {
        // Only the id is kept, because the answer comes later and the tabs, with the set found
        // here, may have been rebuilt by then.
        m_chosenRoleId = role.roleId;
        MsgBoxMgr::GetInstance().RequestMsgBox(MsgBoxKind::CONFIRM_CANCEL, set->DescribeOffer(), this,
                                               [this] { OnBuyEmoticonClick(); });
    }
}

void EmoticonPanel::OnBuyEmoticonClick()
{
    WriteVerbose("EmoticonPanel::OnBuyEmoticonClick");
    Send(Kx2::Command(Kx2::EmotionCommand::PURCHASE, Kx2::PurchaseRequest{.roleId = m_chosenRoleId}));
}

void EmoticonPanel::RequestAnimation(const Kx2::EmotionInfo& info)
{
    (info.senderId == m_userId ? m_own : m_others).AddAnimateQueue(info);
}

void EmoticonPanel::CheckAnimation(AnimateObj& owner)
{
    const auto info = owner.GetDue();
    if (!info)
        return;

    // Another player's emoticon waits for its set to become known.
    const bool isOwn = &owner == &m_own;
    const EmoticonObjectEntry* set = FindSet(info->roleId);
    // An own emoticon is dropped even if its set is unknown, so that it cannot block the player's
    // queue.
    if (set || isOwn)
        owner.DropDue();
    if (!set)
        return WriteVerbose("沒有這個表情 roleId[%u] facialId[%u]", info->roleId, info->faceId);

    // The group is told at the moment the animation starts here, not at the click. Emoticons of
    // others are never sent on.
    if (isOwn && m_model)
        m_model->SendEmotiomToGroup(info->roleId, info->faceId);
    // A sender without a seat, such as an account missing from the last SetPlayerAccountId(), gets
    // the origin instead of a seat's point.
    const auto seat = m_seatOfAccount.find(info->senderId);
    owner.RunAnimate(*m_animateNode, *set, info->faceId,
                     seat == m_seatOfAccount.end() ? Point() : DisplayFix::Percent(seat->second));
}

} // namespace KxMobile
