/*
 * Decodes contest commands and applies them to the model they belong to. Route offers a command to
 * six groups in turn, each a switch over the types it knows. The target comes from m_find, given
 * either an id inside the record or one that follows it, as m_trailingId tells. Deliver then calls
 * a handler, Store and StoreByOwnId write a field, and With reaches the round or monster standings
 * if the model has them. Content is read from a command in sequence, so the order of ReadContent
 * calls has to match the order in which it was written.
 */
#include "Kobaltrix2/UserClient/Models/Ranking/RankingRouter.h"

#include "Kobaltrix2/UserClient/Models/Ranking/MonsterStandings.h"
#include "Kobaltrix2/UserClient/Models/Ranking/RoundStandings.h"
#include "Kobaltrix2/UserClient/Models/Ranking/TicketRecords.h"
#include "Kobaltrix2/UserClient/Models/WholeList.h"
#include "Vaskor/ExceptionCatcher.h"
#include "Vaskor/Trace.h"

namespace Kx2
{

void RankingRouter::Route(const Command& command)
{
    Vaskor::CallGuarded([&] {
        // Evaluation stops at the first group that returns true. A group that returns false has
        // read nothing, so the next one finds the content untouched.
        const bool isKnown = RouteMessage(command) || RouteStanding(command) || RouteRules(command) ||
                             RouteRound(command) || RouteTicket(command) || RouteMonster(command);
        if (!isKnown)
            Vaskor::Trace::WriteInfo(" UnProcess MultipleRanking Cmd : %d", command.GetType());
    });
}

std::shared_ptr<RankingBaseModel> RankingRouter::ReadTarget(const Command& command) const
{
    // Callers must read their record first, because the id stands behind it. With ABSENT nothing
    // is read and the lookup gets 0.
    return m_find(m_trailingId == TrailingId::PRESENT ? command.ReadContent<std::uint32_t>() : 0);
}

template <class Record>
void RankingRouter::Deliver(const Command& command, void (RankingBaseModel::*handler)(const Record&)) const
{
    // Must stay a statement of its own. Written as the handler's argument, it would be evaluated
    // after ReadTarget, which would then take the first bytes of the record for the id.
    const auto record = command.ReadContent<Record>();
    (*ReadTarget(command).*handler)(record);
}

template <class Record>
void RankingRouter::Store(const Command& command, Record RankingBaseModel::*member) const
{
    const auto record = command.ReadContent<Record>();
    const auto model = ReadTarget(command);
    // Unary * binds tighter than .*, so this names the member of the model pointed to.
    model->Write(*model.*member, record);
}

template <class Record>
void RankingRouter::StoreByOwnId(const Command& command, Record RankingBaseModel::*member) const
{
    const auto record = command.ReadContent<Record>();
    // The id is a field of the record, so m_trailingId plays no part and nothing more is read.
    const auto model = m_find(record.rankingId);
    model->Write(*model.*member, record);
}

template <class Standings, class Apply>
void RankingRouter::With(const std::shared_ptr<RankingBaseModel>& model, Apply apply)
{
    // The standings are a second base beside RankingBaseModel, hence the dynamic_cast. A model
    // without them, such as the empty one returned for an unknown contest, is passed over
    // silently, and the command still counts as known.
    if (auto* standings = dynamic_cast<Standings*>(model.get()))
        apply(*standings, *model);
}

bool RankingRouter::RouteMessage(const Command& command)
{
    switch (command.GetTypeAs<RankingCommand>())
    {
    case RankingCommand::HAVE_RANKING: {
        const auto announcement = command.ReadContent<HaveRankingMsg>();
        // Read whatever m_trailingId says, since OnHaveRanking takes the id too.
        const auto rankingId = command.ReadContent<std::uint32_t>();
        m_find(rankingId)->OnHaveRanking(announcement, rankingId);
        return true;
    }
    case RankingCommand::RUNNING: {
        // There is no record, only the id if one is expected. The router sets this flag but does
        // not clear it.
        const auto model = ReadTarget(command);
        model->Write(model->m_isRunning, true);
        return true;
    }
    case RankingCommand::PLAY_MESSAGE:
        Deliver(command, &RankingBaseModel::OnPlayMsg);
        return true;
    case RankingCommand::RESULT:
        Deliver(command, &RankingBaseModel::OnResult);
        return true;
    case RankingCommand::VALIDATE_RESULT:
        // Read but not kept. No contest is looked up, so none is requested either, unlike for the
        // ticket commands.
        command.ReadContent<ValidateResult>();
        return true;
    // Claimed here only so that Route does not log them as unprocessed.
    case RankingCommand::LIST_ECHO:
    case RankingCommand::LIST_ENTRY_ECHO:
        return true;
    default:
        return false;
    }
}

bool RankingRouter::RouteStanding(const Command& command)
{
    switch (command.GetTypeAs<RankingCommand>())
    {
    case RankingCommand::SCORE:
        Deliver(command, &RankingBaseModel::OnScore);
        return true;
    case RankingCommand::WIN_SCORE:
        Deliver(command, &RankingBaseModel::OnWinScore);
        return true;
    case RankingCommand::TOP_PLAYERS:
        Store(command, &RankingBaseModel::m_topPlayers);
        return true;
    case RankingCommand::PLAYER_RANK:
        Store(command, &RankingBaseModel::m_playerRank);
        return true;
    case RankingCommand::PLAYER_RANK_ORDER:
        StoreByOwnId(command, &RankingBaseModel::m_playerRankOrder);
        return true;
    case RankingCommand::RANK_ORDER_GROUP:
        StoreByOwnId(command, &RankingBaseModel::m_rankOrderGroup);
        return true;
    case RankingCommand::QUALIFICATIONS:
        StoreByOwnId(command, &RankingBaseModel::m_qualifications);
        return true;
    default:
        return false;
    }
}

bool RankingRouter::RouteRules(const Command& command)
{
    const auto storeList = [&](auto& receiver, auto member) {
        // Until the receiver yields a list, no id is read and the model keeps its old one. The
        // target is then read from the command that completed the list.
        if (const auto list = ReceiveWholeList(receiver, command))
        {
            const auto model = ReadTarget(command);
            // std::invoke accepts both a pointer to a member and a lambda, so one helper serves
            // fields of the model and fields nested deeper.
            model->Write(std::invoke(member, *model), *list);
        }
    };

    switch (command.GetTypeAs<RankingCommand>())
    {
    case RankingCommand::INFO:
        Store(command, &RankingBaseModel::m_info);
        return true;
    case RankingCommand::SCORE_MULTIPLE: {
        const auto record = command.ReadContent<RankingInfoScoreMultipleDataOnly>();
        const auto model = m_find(record.rankingId);
        model->Write(model->m_info.scoreMultiple, record.scoreMultiple);
        return true;
    }
    case RankingCommand::CONDITION_DESCRIPTIONS:
        // The list lies inside m_description, which a plain pointer to a member of the model
        // cannot reach. The lambda must return auto&, or Write would be given a copy.
        storeList(
            m_conditionDescriptions, [](RankingBaseModel & model) -> auto& { return model.m_description.conditions; });
        return true;
    case RankingCommand::AWARD_DESCRIPTIONS:
        storeList(
            m_awardDescriptions, [](RankingBaseModel & model) -> auto& { return model.m_description.awards; });
        return true;
    case RankingCommand::CONDITIONS:
        storeList(m_conditions, &RankingBaseModel::m_conditions);
        return true;
    case RankingCommand::EXTRA_AWARDS:
        storeList(m_exAwards, &RankingBaseModel::m_exAwards);
        return true;
    default:
        return false;
    }
}

bool RankingRouter::RouteRound(const Command& command)
{
    // ReadTarget runs when this is called, so each case below reads its record first.
    const auto withRounds = [&](auto apply) { With<RoundStandings>(ReadTarget(command), apply); };

    switch (command.GetTypeAs<RankingCommand>())
    {
    case RankingCommand::ROUND_FINISHED: {
        const auto round = command.ReadContent<RankingRoundInfo>();
        // The current score becomes what AddRound returns, not the score of the round itself.
        withRounds([&](auto& rounds, auto& model) { model.SetCurrentScore(rounds.AddRound(round.score)); });
        return true;
    }
    case RankingCommand::ROUND_SCORE: {
        const auto round = command.ReadContent<RankingRoundCurScore>();
        withRounds([&](auto& rounds, auto&) { rounds.m_round = round; });
        return true;
    }
    case RankingCommand::ROUND_HISTORY: {
        const auto history = command.ReadContent<RoundScoreHistory>();
        withRounds([&](auto& rounds, auto&) { rounds.m_history = history; });
        return true;
    }
    default:
        return false;
    }
}

bool RankingRouter::RouteTicket(const Command& command)
{
    // Nothing is kept, but looking the contest up asks for it if it is unknown.
    switch (command.GetTypeAs<RankingCommand>())
    {
    case RankingCommand::TICKET_PLAYER_SCORE:
        m_find(command.ReadContent<TicketPlayerScore>().rankingId);
        return true;
    case RankingCommand::TICKET_SETTING:
        m_find(command.ReadContent<TicketSetting>().rankingId);
        return true;
    case RankingCommand::TICKET_RUN_OUT:
        // The id is the whole content here, so it is read even with ABSENT.
        m_find(command.ReadContent<std::uint32_t>());
        return true;
    case RankingCommand::TICKET_BUFFER:
        m_find(command.ReadContent<TicketBuffer>().rankingId);
        return true;
    case RankingCommand::TICKET_PLAYER_RANK:
        m_find(command.ReadContent<TicketPlayerRank>().rankingId);
        return true;
    default:
        return false;
    }
}

bool RankingRouter::RouteMonster(const Command& command)
{
    using Callbacks = RankingBaseModelCallbacks;
    // Monster records name their contest, so no id is read after them.
    const auto withMonsters = [&](std::uint32_t rankingId, auto apply) {
        With<MonsterStandings>(m_find(rankingId), apply);
    };

    switch (command.GetTypeAs<RankingCommand>())
    {
    case RankingCommand::MONSTER_SETTING: {
        const auto setting = command.ReadContent<MonsterSetting>();
        withMonsters(setting.rankingId, [&](auto& monsters, auto& model) {
            // Keyed by monster, so a repeated setting replaces the earlier one. It is stored
            // before the callback, so that a listener asking the model finds it.
            monsters.m_settings[setting.monsterId] = setting;
            model.m_callbacks.Call(&Callbacks::OnRecvRankingMonsterSetting);
        });
        return true;
    }
    case RankingCommand::MONSTER_LIFE: {
        const auto life = command.ReadContent<MonsterLife>();
        withMonsters(life.rankingId, [&](auto& monsters, auto& model) {
            // Listeners hear of a life record only if SetLife returns true.
            if (monsters.SetLife(life))
                model.m_callbacks.Call(&Callbacks::OnRecvRankingMonsterLife);
        });
        return true;
    }
    case RankingCommand::MONSTER_ATTACK: {
        const auto attack = command.ReadContent<MonsterAttackHistory>();
        withMonsters(attack.rankingId, [&](auto& monsters, auto&) { monsters.m_attacks.push_back(attack); });
        return true;
    }
    case RankingCommand::MONSTER_ATTACK_HISTORY:
        // The first attack names the contest for the whole list. An empty list names none and is
        // dropped, leaving the stored attacks as they are; any other replaces them all, including
        // those added singly by MONSTER_ATTACK.
        if (const auto attacks = ReceiveWholeList(m_attacks, command); attacks && !attacks->empty())
            withMonsters(attacks->front().rankingId, [&](auto& monsters, auto&) { monsters.m_attacks = *attacks; });
        return true;
    case RankingCommand::MONSTER_LOCATION: {
        const auto location = command.ReadContent<MonsterLocation>();
        withMonsters(location.rankingId, [&](auto& monsters, auto& model) {
            monsters.m_location = location;
            model.m_callbacks.Call(&Callbacks::OnRecvRankingMonsterState);
        });
        return true;
    }
    case RankingCommand::MONSTER_FINAL_ATTACK: {
        const auto attack = command.ReadContent<MonsterFinalAttack>();
        withMonsters(attack.rankingId, [&](auto& monsters, auto&) { monsters.m_finalAttacks.push_back(attack); });
        return true;
    }
    case RankingCommand::MONSTER_POINTS_TAKEN_BACK: {
        const auto record = command.ReadContent<MonsterAttackPoint>();
        // Handed to TakeBack instead of being stored, unlike the record of MONSTER_POINTS, which
        // replaces the one kept for its monster.
        withMonsters(record.points.rankingId, [&](auto& monsters, auto&) { monsters.TakeBack(record); });
        return true;
    }
    case RankingCommand::MONSTER_POINTS: {
        const auto record = command.ReadContent<MonsterAttackPoint>();
        withMonsters(record.points.rankingId,
                     [&](auto& monsters, auto&) { monsters.m_points[record.monsterId] = record; });
        return true;
    }
    // This and the next two keep nothing, but the lookup lets m_find request a contest that is
    // still unknown.
    case RankingCommand::MONSTER_POINTS_WON:
        m_find(command.ReadContent<MonsterAttackPoint>().points.rankingId);
        return true;
    case RankingCommand::MONSTER_SCORE:
        m_find(command.ReadContent<NewScoreWithDescription>().rankingId);
        return true;
    case RankingCommand::MONSTER_TOP_PLAYERS:
        m_find(command.ReadContent<MonsterTopPlayer>().rankingId);
        return true;
    case RankingCommand::MONSTER_RESERVED:
        return true;
    default:
        return false;
    }
}

} // namespace Kx2
