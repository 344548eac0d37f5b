/*
 * Keeps one model per contest and steers commands to it. OnRankingCommand applies the list and
 * single entries at once: both create models, which then request their own data, and update
 * m_list. Other commands wait in m_incoming until ProcessRankingCommand hands them, one per call,
 * to the router, which finds the model through GetRankingBaseModel. Lookups by order id first turn
 * it into a contest id with GetRankingId.
 */
#include "Kobaltrix2/UserClient/Models/Ranking/RankingMultipleModel.h"

#include "Kobaltrix2/UserClient/Models/WholeList.h"

#include <algorithm>

namespace Kx2
{

namespace
{

// The class chosen here decides which typed getter returns the model and which standings the
// router can reach. NONE and unlisted values give an accumulation model.
std::shared_ptr<RankingBaseModel> MakeModel(RankingType type, const RankingSender& sender)
{
    switch (type)
    {
    case RankingType::ROUND:
        return std::make_shared<RankingRoundModel>(sender);
    case RankingType::TICKET:
        return std::make_shared<RankingTicketModel>(sender);
    case RankingType::MONSTER:
        return std::make_shared<RankingMonsterModel>(sender);
    default:
        return std::make_shared<RankingAccumulationModel>(sender);
    }
}

} // namespace

RankingMultipleModel::RankingMultipleModel(const std::shared_ptr<IUserClient>& userClient,
                                           const std::shared_ptr<IGameClient>& gameClient)
    : m_sender(userClient, gameClient),
      m_router([this](std::uint32_t rankingId) { return GetRankingBaseModel(rankingId); },
               RankingRouter::TrailingId::PRESENT),
      m_listener(userClient, RANKING_PASS_TYPE)
{
    // Started last, because OnRankingCommand may run from here on and needs the members built.
    m_listener.Start([this](const Command& command) { OnRankingCommand(command); });
}

RankingMultipleModel::~RankingMultipleModel()
{
    // The callback captures this, so listening has to end before the members go.
    m_listener.Stop();
}

void RankingMultipleModel::RequestAllRankingList()
{
    SendRankingCommand(Command(RankingRequest::LIST));
}

bool RankingMultipleModel::IsListReceived() const
{
    const Vaskor::Mutex::UniqueLock lock(m_mutex);
    return m_isListReceived;
}

bool RankingMultipleModel::IsAcceptCmd() const
{
    const Vaskor::Mutex::UniqueLock lock(m_mutex);
    return m_isListReceived && !m_list.empty();
}

void RankingMultipleModel::ProcessRankingCommand()
{
    // IsAcceptCmd is tested first, so that a command stays queued instead of being popped while no
    // contest is known.
    if (Command command; IsAcceptCmd() && m_incoming.TryPopFront(command))
        m_router.Route(command);
}

void RankingMultipleModel::SendRankingCommand(const Command& command)
{
    // Sends through a copy, so m_mutex is not held during the send.
    GetSender().Send(command);
}

void RankingMultipleModel::OnRankingCommand(const Command& command)
{
    switch (command.GetTypeAs<RankingCommand>())
    {
    case RankingCommand::LIST:
        if (const auto list = ReceiveWholeList(m_listReceiver, command))
            ReplaceList(*list);
        break;
    case RankingCommand::LIST_ENTRY:
        UpdateEntry(command.ReadContent<NewRankingListInfo>());
        break;
    default:
        m_incoming.PushBack(command);
    }
}

void RankingMultipleModel::SetRankingCmdSender(CommandHandler sender)
{
    const Vaskor::Mutex::UniqueLock lock(m_mutex);
    // Existing models are served before the move below empties the parameter; models made later
    // get theirs through GetSender.
    for (const auto& model : m_models.GetValuesSnapshot())
        model->SetRankingCmdSender(sender);
    m_sender.SetFunction(std::move(sender));
}

std::shared_ptr<RankingBaseModel> RankingMultipleModel::GetRankingBaseModel(std::uint32_t rankingId)
{
    if (std::shared_ptr<RankingBaseModel> model; m_models.Find(rankingId, model))
        return model;
    // An unknown contest is asked for, and the caller gets an empty model instead of null. That
    // model is not put in m_models, so writes to it do not reach the one created later, and each
    // lookup until then asks again.
    SendRankingCommand(Command(RankingRequest::LIST_ENTRY, rankingId));
    return std::make_shared<RankingBaseModel>();
}

std::shared_ptr<RankingBaseModel> RankingMultipleModel::GetDefaultRankingModel()
{
    std::shared_ptr<RankingBaseModel> chosen;
    auto earliest = Vaskor::DateTime::MaxValue();
    for (const auto& model : m_models.GetValuesSnapshot())
    {
        // The comparison is strict, so a contest whose begin is still MaxValue is not chosen, and
        // on a tie the first in the snapshot stays.
        if (const auto begin = model->GetRankingInfo().begin; model->IsRankingRunning() && begin < earliest)
        {
            chosen = model;
            earliest = begin;
        }
    }
    return chosen ? chosen : std::make_shared<RankingBaseModel>();
}

std::shared_ptr<RankingAccumulationModel> RankingMultipleModel::GetAccumulationModel(std::uint32_t rankingId)
{
    // Null if the model is of another class, which includes the empty one for an unknown id, so
    // callers must test the result. The other typed getters work alike.
    return std::dynamic_pointer_cast<RankingAccumulationModel>(GetRankingBaseModel(rankingId));
}

std::shared_ptr<RankingRoundModel> RankingMultipleModel::GetRoundModel(std::uint32_t rankingId)
{
    return std::dynamic_pointer_cast<RankingRoundModel>(GetRankingBaseModel(rankingId));
}

std::shared_ptr<RankingTicketModel> RankingMultipleModel::GetTicketModel(std::uint32_t rankingId)
{
    return std::dynamic_pointer_cast<RankingTicketModel>(GetRankingBaseModel(rankingId));
}

std::shared_ptr<RankingMonsterModel> RankingMultipleModel::GetMonsterModel(std::uint32_t rankingId)
{
    return std::dynamic_pointer_cast<RankingMonsterModel>(GetRankingBaseModel(rankingId));
}

NewRankingListInfo RankingMultipleModel::GetRankingListInfo(std::uint32_t rankingId)
{
    const Vaskor::Mutex::UniqueLock lock(m_mutex);
    const auto found = std::ranges::find(m_list, rankingId, &NewRankingListInfo::rankingId);
    return found == m_list.end() ? NewRankingListInfo() : *found;
}

std::shared_ptr<RankingBaseModel> RankingMultipleModel::GetRankingModelByOrderId(std::uint32_t orderId)
{
    return GetRankingBaseModel(GetRankingId(orderId));
}

NewRankingListInfo RankingMultipleModel::GetRankingListInfoByOrderId(std::uint32_t orderId)
{
    return GetRankingListInfo(GetRankingId(orderId));
}

std::uint32_t RankingMultipleModel::GetRankingId(std::uint32_t orderId)
{
    const auto beginOf = [this](std::uint32_t rankingId) {
        return GetRankingBaseModel(rankingId)->GetRankingInfo().begin;
    };
    std::optional<std::uint32_t> chosen;
    // Runs over a copy of the list, since beginOf may lock m_mutex itself to request a missing
    // contest.
    for (const auto& entry : GetList())
    {
        // With active entries 7 and 9 under one order id, and 9 beginning earlier, 7 is taken
        // first and then replaced by 9. On a tie 7 stays.
        if (entry.orderId == orderId && entry.isActive && (!chosen || beginOf(entry.rankingId) < beginOf(*chosen)))
            chosen = entry.rankingId;
    }
    // Without a match the callers look up id 0 like any other.
    return chosen.value_or(0);
}

// Contests missing from the new list leave m_list but keep their model in m_models.
void RankingMultipleModel::ReplaceList(const std::vector<NewRankingListInfo>& list)
{
    // Models first, so that the engine thread never finds an entry without one.
    for (const auto& entry : list)
        CreateModel(entry);
    // Locked only now, because CreateModel locks m_mutex through GetSender.
    const Vaskor::Mutex::UniqueLock lock(m_mutex);
    m_list = list;
    m_isListReceived = true;
}

void RankingMultipleModel::UpdateEntry(const NewRankingListInfo& entry)
{
    CreateModel(entry);
    const Vaskor::Mutex::UniqueLock lock(m_mutex);
    if (const auto found = std::ranges::find(m_list, entry.rankingId, &NewRankingListInfo::rankingId);
        found != m_list.end())
        *found = entry;
    else
        m_list.push_back(entry);
    // A single entry is enough to let ProcessRankingCommand begin, even if no whole list has come.
    m_isListReceived = true;
}

void RankingMultipleModel::CreateModel(const NewRankingListInfo& entry)
{
    const auto model = MakeModel(entry.type, GetSender());
    model->SetRankingListInfo(entry);
    // A repeated id gets a fresh model, while pointers handed out earlier still refer to the old
    // one. The requests follow the insertion so that their answers find this model.
    m_models.InsertOrUpdate(entry.rankingId, model);
    model->RequestStart();
    model->RequestCurrentOrderScore();
}

RankingSender RankingMultipleModel::GetSender() const
{
    const Vaskor::Mutex::UniqueLock lock(m_mutex);
    return m_sender;
}

std::vector<NewRankingListInfo> RankingMultipleModel::GetList() const
{
    const Vaskor::Mutex::UniqueLock lock(m_mutex);
    return m_list;
}

} // namespace Kx2
