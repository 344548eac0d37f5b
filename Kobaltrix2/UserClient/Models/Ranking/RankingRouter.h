#pragma once

#include "Kobaltrix2/Common/SequenceCommandReceiver.h"
#include "Kobaltrix2/UserClient/Models/Ranking/MonsterRecords.h"
#include "Kobaltrix2/UserClient/Models/Ranking/RankingBaseModel.h"

namespace Kx2
{

/// Decodes the ranking service's commands, and applies each to the contest that it names.
class RankingRouter
{
public:
    /// Never gives an empty pointer.
    using FindModel = std::function<std::shared_ptr<RankingBaseModel>(std::uint32_t rankingId)>;

    /// Whether a ranking id follows the records that have none of their own. With a single contest it need not.
    enum class TrailingId
    {
        PRESENT,
        ABSENT
    };

    RankingRouter(FindModel find, TrailingId trailingId) : m_find(std::move(find)), m_trailingId(trailingId) {}

    /// A malformed command is traced, and changes nothing.
    void Route(const Command& command);

private:
    /// Each tells whether the command was of its group.
    bool RouteMessage(const Command& command);
    bool RouteStanding(const Command& command);
    bool RouteRules(const Command& command);
    bool RouteRound(const Command& command);
    bool RouteTicket(const Command& command);
    bool RouteMonster(const Command& command);

    [[nodiscard]] std::shared_ptr<RankingBaseModel> ReadTarget(const Command& command) const;

    /// These read a record and the id after it, and hand the record to that contest.
    template <class Record>
    void Deliver(const Command& command, void (RankingBaseModel::*handler)(const Record&)) const;
    template <class Record>
    void Store(const Command& command, Record RankingBaseModel::*member) const;
    template <class Record>
    void StoreByOwnId(const Command& command, Record RankingBaseModel::*member) const;

    /// Calls `apply(standings, model)` if the contest is of the kind that has such standings.
    template <class Standings, class Apply>
    static void With(const std::shared_ptr<RankingBaseModel>& model, Apply apply);

    FindModel m_find;
    TrailingId m_trailingId;
    SequenceCommandReceiver<ConditionDescription> m_conditionDescriptions;
    SequenceCommandReceiver<AwardDescription> m_awardDescriptions;
    SequenceCommandReceiver<ConditionData> m_conditions;
    SequenceCommandReceiver<ExAwardData> m_exAwards;
    SequenceCommandReceiver<MonsterAttackHistory> m_attacks;
};

} // namespace Kx2
