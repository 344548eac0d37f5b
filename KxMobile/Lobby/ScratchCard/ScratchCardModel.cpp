#include "KxMobile/Lobby/ScratchCard/ScratchCardModel.h"

#include "Vaskor/Trace.h"

#include <optional>
#include <utility>

namespace KxMobile
{

namespace
{

using Type = Kx2::ScratchCardCommand;

constexpr const char* HANDLER_NAME = "SCRATCH_CARD_MODEL";

Kx2::JsonValue ReadJson(const Kx2::Command& command)
{
    try
    {
        return command.ReadContent<Kx2::JsonValue>();
    }
    catch (const std::exception&)
    {
        Vaskor::Trace::Warn("ScratchCardModel", "Reply is cut short", {"  command: " + command.ToString()});
        return {};
    }
}

/// The second state text is not for the callbacks.
Kx2::ScratchCardInfo PassedOn(const Kx2::ScratchCardInfo& info)
{
    return {.count = info.count, .hm = info.hm};
}

/// Nothing also when the player has no card.
std::optional<Kx2::ScratchCardNextCard> ReadCard(const Kx2::JsonValue& json)
{
    Kx2::ScratchCardNextCard card;
    if (!json.QueryObject("info", card.info) || card.info.count == 0 || !json.QueryObject("prize", card.prize) ||
        !json.QueryString("email", card.email))
        return std::nullopt;
    card.info = PassedOn(card.info);
    return card;
}

} // namespace

void ScratchCardModel::Start(std::shared_ptr<Kx2::IUserClient> userClient, const Kx2::UserClientKey& key)
{
    m_userClient = std::move(userClient);
    m_key = key;
    auto service = m_userClient->CreateServiceClient(Kx2::ServiceType::FINANCE);
    service->AddCommandHandler(
        HANDLER_NAME, [self = shared_from_this()](const Kx2::Command& command) { self->OnCommand_Kx2(command); });
    m_service = std::move(service);
}

void ScratchCardModel::Stop()
{
    // The handler may hold the last reference.
    const auto alive = weak_from_this().lock();
    m_userClient.reset();
    if (const auto service = std::exchange(m_service, nullptr))
        service->RemoveCommandHandler(HANDLER_NAME);
    m_replies.Clear();
}

void ScratchCardModel::QueryPromotionInfo(const Kx2::UserClientKey& key)
{
    SendMember(Type::PROMOTION, "userClientKey", key.ToJson());
}

void ScratchCardModel::QueryNextCard()
{
    SendCommand_Kx2(Kx2::JsonCommand(Type::NEXT_CARD));
}

void ScratchCardModel::QueryClaimNextPrize(const Kx2::ScratchCardWebPrizeAgreement& agreement)
{
    SendMember(Type::CLAIM_NEXT, "agreement", agreement.ToJson());
}

void ScratchCardModel::QueryClaimAllPrize()
{
    SendCommand_Kx2(Kx2::JsonCommand(Type::CLAIM_ALL));
}

void ScratchCardModel::QueryAgreeWebPrize(const Kx2::ScratchCardWebPrizeAgreement& agreement)
{
    SendMember(Type::WEB_PRIZE, "agreement", agreement.ToJson());
}

void ScratchCardModel::SendMember(Type type, const std::string& key, const Kx2::JsonValue& member)
{
    Kx2::JsonValue json;
    json.SetValue(key, member);
    if (sizeof(std::uint16_t) + json.ToString().size() > Kx2::Command::WRITE_CAPACITY)
        return Vaskor::Trace::Warn("ScratchCardModel", "Request is too long", {"  value name: " + key});
    SendCommand_Kx2(Kx2::JsonCommand(type, json));
}

void ScratchCardModel::SendCommand_Kx2(const Kx2::Command& command)
{
    if (!m_userClient)
        return Vaskor::Trace::Warn("ScratchCardModel", "Not started", {"  command: " + command.ToString()});
    m_userClient->SendPassCommandToService(Kx2::ServiceType::FINANCE, command);
}

void ScratchCardModel::OnCommand_Kx2(const Kx2::Command& command)
{
    const auto type = command.GetTypeAs<Type>();
    if (type == Type::PROMOTION || (type >= Type::NEXT_CARD && type <= Type::LAST_RESERVED))
        m_replies.PushBack(command);
}

void ScratchCardModel::OnCommand_Kx1(const CommandEntry& entry)
{
    m_replies.PushBack(Kx2::Command(entry.type, entry.content, entry.length));
}

void ScratchCardModel::Process()
{
    Kx2::Command command;
    if (m_replies.TryPopFront(command) && m_callbacks)
        ProcessCommand(Kx2::JsonCommand(std::move(command)));
}

void ScratchCardModel::ProcessCommand(const Kx2::JsonCommand& command)
{
    switch (command.GetTypeAs<Type>())
    {
    case Type::PROMOTION:
        if (Kx2::ScratchCardNextCard card; ReadJson(command).QueryObject("promotion", card))
            m_callbacks->OnReplyPromotionInfo({PassedOn(card.info), card.prize, {}});
        break;
    case Type::NEXT_CARD:
        if (const auto card = ReadCard(ReadJson(command)))
            m_callbacks->OnReplyNextCard(*card);
        break;
    case Type::CLAIM_NEXT:
        if (Kx2::ScratchCardClaimNextPermission permit; ReadJson(command).QueryObject("permit", permit))
            m_callbacks->OnPermitClaimNext({permit.result, PassedOn(permit.info)});
        break;
    case Type::CLAIM_ALL:
        if (Kx2::ScratchCardClaimAllPermission permit; ReadJson(command).QueryObject("permit", permit))
            m_callbacks->OnPermitClaimAll({permit.result, {.count = permit.info.count}, permit.categories});
        break;
    case Type::WEB_PRIZE:
        if (const auto card = ReadCard(ReadJson(command)))
            m_callbacks->OnDemandWebPrize(*card);
        break;
    default:
        break;
    }
}

} // namespace KxMobile
