#pragma once

#include "Kobaltrix2/UserClient/Models/GamePassListener.h"
#include "Kobaltrix2/UserClient/Models/Ranking/IRankingMultipleModel.h"
#include "Kobaltrix2/UserClient/Models/Ranking/RankingRouter.h"
#include "Vaskor/Concurrent/ConcurrentMap.h"

namespace Kx2
{

/// The contests of one joined game. It listens from construction to destruction, and keeps neither client alive.
/// The list is applied on the worker thread as it arrives; everything else waits for ProcessRankingCommand.
class RankingMultipleModel final : public IRankingMultipleModel
{
public:
    /// Either client may be absent.
    RankingMultipleModel(const std::shared_ptr<IUserClient>& userClient,
                         const std::shared_ptr<IGameClient>& gameClient);
    ~RankingMultipleModel() override;

    void RequestAllRankingList();
    /// Whether the list, or one entry of it, has arrived.
    [[nodiscard]] bool IsListReceived() const;
    /// Whether a list with at least one contest has arrived.
    [[nodiscard]] bool IsAcceptCmd() const;
    /// Engine thread, once a frame: handles at most one command, and none before IsAcceptCmd.
    void ProcessRankingCommand();

    void SendRankingCommand(const Command& command) override;
    void OnRankingCommand(const Command& command) override;
    void SetRankingCmdSender(CommandHandler sender) override;
    std::shared_ptr<RankingBaseModel> GetRankingBaseModel(std::uint32_t rankingId) override;
    std::shared_ptr<RankingBaseModel> GetDefaultRankingModel() override;
    std::shared_ptr<RankingAccumulationModel> GetAccumulationModel(std::uint32_t rankingId) override;
    std::shared_ptr<RankingRoundModel> GetRoundModel(std::uint32_t rankingId) override;
    std::shared_ptr<RankingTicketModel> GetTicketModel(std::uint32_t rankingId) override;
    std::shared_ptr<RankingMonsterModel> GetMonsterModel(std::uint32_t rankingId) override;
    NewRankingListInfo GetRankingListInfo(std::uint32_t rankingId) override;
    std::shared_ptr<RankingBaseModel> GetRankingModelByOrderId(std::uint32_t orderId) override;
    NewRankingListInfo GetRankingListInfoByOrderId(std::uint32_t orderId) override;
    std::uint32_t GetRankingId(std::uint32_t orderId) override;

private:
    void ReplaceList(const std::vector<NewRankingListInfo>& list);
    void UpdateEntry(const NewRankingListInfo& entry);
    void CreateModel(const NewRankingListInfo& entry);
    [[nodiscard]] RankingSender GetSender() const;
    [[nodiscard]] std::vector<NewRankingListInfo> GetList() const;

    mutable Vaskor::Mutex m_mutex; ///< Guards the next three.
    RankingSender m_sender;
    std::vector<NewRankingListInfo> m_list;
    bool m_isListReceived = false;

    SequenceCommandReceiver<NewRankingListInfo> m_listReceiver;
    Vaskor::ConcurrentMap<std::uint32_t, std::shared_ptr<RankingBaseModel>> m_models;
    Vaskor::ConcurrentDeque<Command> m_incoming;
    RankingRouter m_router;
    GamePassListener m_listener;
};

} // namespace Kx2
