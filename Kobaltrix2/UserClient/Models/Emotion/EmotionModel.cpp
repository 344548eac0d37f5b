/*
 * Fetches the emoticon roles and the paid roles, and lets an emoticon be sent only if its role is
 * free to use or paid for. Init starts the listener and asks for the roles; their answer is stored
 * and triggers the request for the paid ones. Sending checks these stored lists, so until the
 * roles arrive no role counts as needing payment. Incoming emoticons and refusals go straight to
 * the listener object.
 */
#include "Kobaltrix2/UserClient/Models/Emotion/EmotionModel.h"

#include <algorithm>

namespace Kx2
{

namespace
{

// Returns a copy, so the list may be a temporary. The first match wins; a miss gives a default
// record, whose roleId is 0 and not the one asked for.
template <class Record>
Record FindRole(const std::vector<Record>& records, std::uint8_t roleId)
{
    const auto found = std::ranges::find(records, roleId, &Record::roleId);
    return found == records.end() ? Record() : *found;
}

} // namespace

EmotionModel::EmotionModel(const std::shared_ptr<IUserClient>& userClient,
                           const std::shared_ptr<IGameClient>& gameClient)
    : m_sender(userClient, gameClient, EMOTION_PASS_TYPE), m_listener(userClient, EMOTION_PASS_TYPE)
{
}

void EmotionModel::SetCallBackDelegate(EmotionModelCallbacks* callbacks)
{
    const Vaskor::Mutex::UniqueLock lock(m_callbackMutex);
    m_callbacks.Set(callbacks);
}

void EmotionModel::Init()
{
    // Listening starts before the request goes out, so that a quick answer is not missed.
    m_listener.Start([this](const Command& command) { OnEmotionCommand(command); });
    RequestRoleInfo();
}

void EmotionModel::RequestRoleInfo() const
{
    SendEmotionCommand(Command(EmotionCommand::ROLES));
}

void EmotionModel::RequestPaidRoleInfo() const
{
    SendEmotionCommand(Command(EmotionCommand::PAID_ROLES));
}

void EmotionModel::SendEmotiomToAll(std::uint8_t roleId, std::uint8_t faceId) const
{
    if (CanUseTheRole(roleId))
        SendEmotionCommand(Command(EmotionCommand::TO_ALL, EmotionRequest{roleId, faceId}));
}

void EmotionModel::SendEmotiomToGroup(std::uint8_t roleId, std::uint8_t faceId) const
{
    if (CanUseTheRole(roleId))
        SendEmotionCommand(Command(EmotionCommand::TO_GROUP, EmotionRequest{roleId, faceId}));
}

void EmotionModel::SendEmotiomToSomeone(std::uint8_t roleId, std::uint8_t faceId, std::uint32_t targetId) const
{
    // The record puts targetId first, unlike the parameters.
    if (CanUseTheRole(roleId))
        SendEmotionCommand(Command(EmotionCommand::TO_SOMEONE, EmotionToSomeone{targetId, roleId, faceId}));
}

NewRoleData EmotionModel::GetRoleData(std::uint8_t roleId) const
{
    return FindRole(GetRoleDataList(), roleId);
}

RolePaidInfo EmotionModel::GetRolePaidInfo(std::uint8_t roleId) const
{
    return FindRole(GetRolePaidInfoList(), roleId);
}

bool EmotionModel::IsNeedToPay(std::uint8_t roleId) const
{
    // A positive saleValue counts only until validUntil: with 5 and a date of tomorrow the role
    // must be paid for, with a date of yesterday it need not be. An unlisted role needs no
    // payment.
    return std::ranges::any_of(GetRoleDataList(), [roleId](const NewRoleData& role) {
        return role.roleId == roleId && role.saleValue > 0 && Vaskor::DateTime::Now() < role.validUntil;
    });
}

bool EmotionModel::IsPaidRole(std::uint8_t roleId) const
{
    // One unexpired entry is enough, even if older ones for the same role have run out.
    return std::ranges::any_of(GetRolePaidInfoList(), [roleId](const RolePaidInfo& paid) {
        return paid.roleId == roleId && Vaskor::DateTime::Now() < paid.paidUntil;
    });
}

void EmotionModel::OnEmotionCommand(const Command& command)
{
    using Callbacks = EmotionModelCallbacks;
    const Vaskor::Mutex::UniqueLock lock(m_callbackMutex);
    switch (command.GetTypeAs<EmotionCommand>())
    {
    case EmotionCommand::ROLES:
        // Stored before the callback, so a listener that calls the getters from it already sees
        // the new list.
        m_roles = command.ReadContent<std::vector<NewRoleData>>();
        RequestPaidRoleInfo();
        return m_callbacks.Call(&Callbacks::OnEmotionRoleInfo, GetRoleDataList());
    case EmotionCommand::PAID_ROLES:
        m_paidRoles = command.ReadContent<std::vector<RolePaidInfo>>();
        return m_callbacks.Call(&Callbacks::OnEmotionPaidRoleInfo, GetRolePaidInfoList());
    // The three share one record, and the listener is not told which of them it was.
    case EmotionCommand::TO_ALL:
    case EmotionCommand::TO_SOMEONE:
    case EmotionCommand::TO_GROUP:
        return m_callbacks.Call(&Callbacks::OnEmotionInfo, command.ReadContent<EmotionInfo>());
    case EmotionCommand::REFUSE:
        return m_callbacks.Call(&Callbacks::OnEmotionRefuse, command.ReadContent<EmotionRefuse>());
    default:
        return;
    }
}

} // namespace Kx2
