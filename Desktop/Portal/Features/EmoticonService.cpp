/*
 * Lists and sells emoticon sets and relays faces between players at a table. Commands of the
 * emotion pass enter through Handle, which answers with a list, sells a set or hands a face to
 * Relay. The sets live in m_roles, and m_paid records which account holds which sold or earned
 * set. A purchase and the all-in reward both end in Give, so ownership is written in one place,
 * and Relay consults Owns before a face goes out.
 */
#include "Desktop/Portal/Features/EmoticonService.h"

#include "Desktop/Portal/Features/Feat.h"
#include "Desktop/Portal/Web/PictureFiles.h"
#include "Kobaltrix2/Common/Command.h"

#include <algorithm>

namespace Portal
{

namespace
{

using Kx2::Command;
using Kx2::EmotionCommand;

constexpr const wchar_t* FACE_NAMES[] = {L"Smile", L"Cry", L"Angry", L"Wow", L"Cool", L"Love"};
constexpr char DOWNLOADS[] = "/rd2/Apple/com.zov.poker/EmoticonIcon/*";
constexpr int FACE_SIDE = 200;
// Being negative, this is neither free nor sellable: Owns treats only a price of 0 as free, and
// Sell refuses whatever is not above 0.
constexpr std::int32_t NOT_FOR_SALE = -1;
constexpr auto VALIDITY = Vaskor::TimeSpan::FromDays(30);

Kx2::NewRoleData MakeRole(std::uint8_t roleId, const wchar_t* name, std::int32_t price, const wchar_t* condition = L"")
{
    Kx2::NewRoleData role;
    role.roleId = roleId;
    role.code = role.name = name;
    role.condition = condition;
    // The panel reads the price from one field, the model from the other.
    role.price = role.saleValue = price;
    // The 30 days run from the moment the set is built, not from a purchase, because Give copies
    // this date as it stands.
    role.validUntil = Vaskor::DateTime::Now() + VALIDITY;
    // Faces get the ids 1 to 6 in the order of FACE_NAMES, so a name inserted in the middle would
    // shift the ids after it.
    for (std::uint8_t faceId = 0; const wchar_t* face : FACE_NAMES)
        role.faces.push_back({.faceId = ++faceId, .name = face});
    return role;
}

void Send(Session& session, const Command& command)
{
    session.SendPassFromGame(Kx2::EMOTION_PASS_TYPE, command);
}

void Refuse(Session& session, std::uint8_t roleId, std::uint8_t faceId, EmoticonService::Refusal reason)
{
    Send(session,
         Command(EmotionCommand::REFUSE, Kx2::EmotionRefuse{roleId, faceId, static_cast<std::uint8_t>(reason)}));
}

} // namespace

EmoticonService::EmoticonService(Context& context)
    : m_context(context), m_roles{MakeRole(FREE_ROLE, L"Star", 0), MakeRole(PAID_ROLE, L"Chip", PRICE),
                                  MakeRole(EARNED_ROLE, L"Moon", NOT_FOR_SALE, L"Win an all-in")}
{
    context.HandleGamePass(Kx2::EMOTION_PASS_TYPE,
                           [this](Session& session, Command& command) { Handle(session, command); });
    context.Get<PictureFiles>().Offer(DOWNLOADS, FACE_SIDE, FACE_SIDE);
}

void EmoticonService::OnHandFinished(const HandReport& report)
{
    for (const auto& player : report.players)
    {
        // Repeating the feat changes nothing, since Give returns early for a set that is already
        // owned.
        if (!player.isBot && HasDone(player, Feat::ALL_IN) && HasDone(player, Feat::WIN))
            Give(player.account, EARNED_ROLE);
    }
}

void EmoticonService::Give(AccountId account, std::uint8_t roleId)
{
    const auto* role = FindRole(roleId);
    if (!role || Owns(account, *role))
        return;
    // Ownership is recorded whether or not the player is signed in; only the notice needs a
    // session.
    m_paid[account].push_back({roleId, role->validUntil});
    if (Session* session = m_context.FindSession(account))
        SendPaidRoles(*session);
}

void EmoticonService::Handle(Session& session, const Command& command)
{
    const auto type = command.GetTypeAs<EmotionCommand>();
    switch (type)
    {
    case EmotionCommand::ROLES:
        return Send(session, Command(type, m_roles));
    case EmotionCommand::PAID_ROLES:
        return SendPaidRoles(session);
    case EmotionCommand::PURCHASE:
        return Sell(session, command.ReadContent<Kx2::PurchaseRequest>().roleId);
    case EmotionCommand::TO_SOMEONE:
        return Relay(session, type, command.ReadContent<Kx2::EmotionToSomeone>());
    case EmotionCommand::TO_ALL:
    // The target keeps its default here, as Relay reads it only for TO_SOMEONE.
    case EmotionCommand::TO_GROUP: {
        const auto request = command.ReadContent<Kx2::EmotionRequest>();
        return Relay(session, type, {.roleId = request.roleId, .faceId = request.faceId});
    }
    default:
        return;
    }
}

void EmoticonService::Relay(Session& sender, EmotionCommand type, const Kx2::EmotionToSomeone& request)
{
    const AccountId senderId = sender.GetAccount().id;
    const auto* role = FindRole(request.roleId);
    // An unknown set or face is refused before ownership is looked at, and the null check must
    // come first because role is dereferenced right after it.
    if (!role || std::ranges::count(role->faces, request.faceId, &Kx2::FacialData::faceId) == 0)
        return Refuse(sender, request.roleId, request.faceId, Refusal::UNKNOWN);
    if (!Owns(senderId, *role))
        return Refuse(sender, request.roleId, request.faceId, Refusal::NOT_OWNED);

    for (Session* mate : m_context.GetTableMates(sender))
    {
        // A face for one player still goes back to the sender if the sender is among the table
        // mates, so both ends see it; the other kinds reach every mate.
        if (type != EmotionCommand::TO_SOMEONE || mate == &sender || mate->GetAccount().id == request.targetId)
            Send(*mate, Command(type, Kx2::EmotionInfo{senderId, request.roleId, request.faceId}));
    }
}

void EmoticonService::Sell(Session& session, std::uint8_t roleId)
{
    Account& account = session.GetAccount();
    const auto* role = FindRole(roleId);
    // The debit comes last, so nothing is charged for a set that is unknown, free, unsellable or
    // already owned. A price of 500 is therefore taken once, and a second request just gets the
    // list again.
    if (!role || role->price <= 0)
        Refuse(session, roleId, 0, Refusal::UNKNOWN);
    else if (Owns(account.id, *role))
        SendPaidRoles(session);
    else if (m_context.Debit(account, static_cast<std::uint32_t>(role->price)))
        Give(account.id, roleId);
    else
        Refuse(session, roleId, 0, Refusal::TOO_POOR);
}

void EmoticonService::SendPaidRoles(Session& session)
{
    Send(session, Command(EmotionCommand::PAID_ROLES, m_paid[session.GetAccount().id]));
}

const Kx2::NewRoleData* EmoticonService::FindRole(std::uint8_t roleId) const
{
    const auto role = std::ranges::find(m_roles, roleId, &Kx2::NewRoleData::roleId);
    // The pointer leads into m_roles, so it must not be kept across a change that GetRoles lets a
    // caller make to the vector.
    return role == m_roles.end() ? nullptr : &*role;
}

bool EmoticonService::Owns(AccountId account, const Kx2::NewRoleData& role)
{
    // A free set needs no entry in m_paid. For the others the lookup creates an empty list for an
    // account not seen before.
    return role.price == 0 || std::ranges::count(m_paid[account], role.roleId, &Kx2::RolePaidInfo::roleId) != 0;
}

} // namespace Portal
