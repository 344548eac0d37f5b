/*
 * Runs the contest models of a table, from requesting the list of contests to scores, ranks,
 * prizes and messages. Enter joins a table, builds a RankingMultipleModel and asks for the list;
 * the model then hands out a model for each contest by its id. Commands travel under type 12 and
 * are applied when Step processes them, so a test runs frames before it reads a result. Some tests
 * play against the working portal, and others silence it and push their own contests and bytes.
 * The last test does without the multiple model and uses the single one owned by the game.
 */
#include "Desktop/Portal/Features/Contests/RankingService.h"
#include "Desktop/Portal/Features/FinanceService.h"
#include "Kobaltrix2/UserClient/Models/Ranking/RankingModel.h"
#include "Kobaltrix2/UserClient/Models/Ranking/RankingMultipleModel.h"
#include "Tests/Support/Foundation/WaitUntil.h"
#include "Tests/Support/Models/ModelFixture.h"

namespace Kx2
{

namespace
{

using Portal::RankingService;
using testing::Contains;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

class Ranking : public Testing::ModelFixture
{
protected:
    void Step() override
    {
        // There is no model before Enter, nor after a test has dropped it.
        if (model)
            model->ProcessRankingCommand();
    }

    void Deliver(Portal::Session& session, const Command& command) override { session.SendPassFromGame(12, command); }

    void Enter(std::size_t theme)
    {
        alice.Join(GetTheme(theme));
        model = std::make_shared<RankingMultipleModel>(alice.client, alice.game);
        model->RequestAllRankingList();
        RunFrames();
    }

    /// At a silent portal, with contests 1, 2 and so on of these types.
    void EnterWith(std::initializer_list<RankingType> types)
    {
        // Silenced before joining, so that the portal's own list cannot mix with the one pushed
        // below.
        SilencePortal();
        Enter(0);
        // Ids follow from the size of the list before each insertion, so the first contest gets 1.
        SequencePart<NewRankingListInfo> list;
        for (const RankingType type : types)
            list.items.push_back(
                {.rankingId = static_cast<std::uint32_t>(list.items.size() + 1), .isActive = true, .type = type});
        Push(Command(29, list));
    }

    void Score(std::uint32_t rankingId, std::int32_t points)
    {
        // Scores directly in the portal's service, without a hand being played, then lets the
        // model take in the news.
        portal.Call([&](Portal::Context& context) {
            context.Get<RankingService>().Score(rankingId, *context.GetAccounts().Find(aliceId), points);
        });
        RunFrames();
    }

    std::vector<PrizeItemContent> HeldPrizes()
    {
        return portal.With<Portal::FinanceService>([&](auto& finance) { return finance.GetHeld(aliceId); });
    }

    std::shared_ptr<RankingMultipleModel> model;
};

TEST_F(Ranking, HandsAddUpToARankAndAPrize)
{
    Enter(0);
    const auto contest = model->GetDefaultRankingModel();
    ASSERT_TRUE(contest->HasRanking());
    EXPECT_EQ(contest->GetRankingType(), RankingType::ACCUMULATION);

    for (const bool isWon : {true, true, false, true})
        FinishHand(0, isWon);
    FinishHand(1, true);
    contest->RequestCurrentOrderScore();
    RunFrames();
    EXPECT_EQ(contest->GetCurrentScore(), 160);
    // The list shows the player between the neighbours above and below, and so begins at rank 2
    // here.
    EXPECT_THAT(contest->GetPlayerRankOrder().ranks,
                ElementsAre(FieldsAre(2, 350, L"Altair"), FieldsAre(3, 160, L"Alice"), FieldsAre(4, 150, L"Deneb")));

    // Finishing removes the contest from the model and pays out its prize.
    portal.With<RankingService>([&](auto& service) { service.Finish(contest->GetRankingId()); });
    RunFrames();
    EXPECT_FALSE(contest->HasRanking());
    EXPECT_EQ(HeldPrizes().at(0).amount, 10U);
}

TEST_F(Ranking, ARoundContestScoresFinishedRounds)
{
    Enter(1);
    // A round takes five hands at 50 points each. Six hands give 250 for the finished round, 50 in
    // the current one and turn index 1.
    for (int hand = 0; hand < 6; ++hand)
        FinishHand(1, true);
    RunFrames();
    const auto contest = model->GetRoundModel(102);
    EXPECT_EQ(contest->GetCurrentScore(), 250);
    EXPECT_EQ(contest->GetCurrentRoundScore(), 50);
    EXPECT_EQ(contest->GetTurnIndex(), 1);
    // Asking for a contest as the wrong type gives null, even though the id exists.
    EXPECT_EQ(model->GetMonsterModel(102), nullptr);
}

TEST_F(Ranking, AMonsterIsWornDownAndAnotherComes)
{
    Enter(2);
    const auto contest = model->GetMonsterModel(103);
    Score(103, 300);
    EXPECT_EQ(contest->GetMonsterSetting().currentLife, 300U);
    EXPECT_EQ(contest->GetMonsterPlayerScore(), 300);

    // Far more than the monster can take. The player's final score against it is 1000, as read
    // below, although 5300 points were dealt out.
    Score(103, 5000);
    MonsterFinalAttack attack;
    MonsterSetting setting;
    ASSERT_TRUE(contest->GetMonsterFinalAttack(attack, setting));
    EXPECT_EQ(attack.accountId, contest->GetMonsterPlayerAttackPoint().points.accountId);
    EXPECT_EQ(contest->GetMonsterLocation().state, MonsterState::COUNT_DOWN);
    EXPECT_EQ(HeldPrizes().at(0).amount, 2 * setting.totalAward);

    // The countdown to the next monster runs on the test clock and is over after 60 seconds.
    clock.Advance(60'000);
    RunFrames();
    EXPECT_EQ(contest->GetMonsterLocation().state, MonsterState::ON_STAGE);
    EXPECT_EQ(contest->GetMonsterSetting().monsterId, 2U);
    // Without an argument the score is for the monster now on stage. The score against the earlier
    // one is still there under its id, 1.
    EXPECT_EQ(contest->GetMonsterPlayerScore(), 0);
    EXPECT_EQ(contest->GetMonsterPlayerScore(1), 1000);
}

TEST_F(Ranking, ReadsAndWritesTheseBytes)
{
    SilencePortal();
    Enter(0);
    // Starts contest 9 before any list has named it. The command is held back and applied when
    // command 30 brings the contest.
    Push(12, "09 00 00 00");
    // The id 9 follows the name N, and the closing 04 is the type, which makes this a monster
    // contest.
    PushCutThenWhole(30, "00 00 00 00 01 00 4E 00 09 00 00 00 00 00 01 00 00 00 00 04");
    const auto contest = model->GetMonsterModel(9);
    ASSERT_TRUE(contest && contest->IsRankingRunning()) << "What came before the list has waited for it";

    PushCutThenWhole(1, "01 00 4E 00 01 00 42 00 01 00 6C 09 00 00 00");
    // Contest 8 is not in the list that has arrived, so the model asks for it. That is the last
    // request below, 14 with id 8.
    Push(12, "08 00 00 00");
    EXPECT_THAT(TakeRequests(), ElementsAre("00: 0C 03 00 12 00 00", "00: 0C 07 00 0B 04 00 09 00 00 00",
                                            "00: 0C 07 00 07 04 00 09 00 00 00", "00: 0C 07 00 0F 04 00 09 00 00 00",
                                            "00: 0C 07 00 0E 04 00 09 00 00 00", "00: 0C 07 00 14 04 00 08 00 00 00"));
    EXPECT_EQ(contest->GetWebLink(), "l");
    EXPECT_EQ(contest->GetRankingMsgSize(), 1U);

    PushCutThenWhole(21, "09 00 00 00 01 00 02 00 00 00 1E 00 00 00 01 00 41 00");
    EXPECT_THAT(contest->GetPlayerRankOrder().ranks, ElementsAre(FieldsAre(2, 30, L"A")));
    PushCutThenWhole(26, "01 00 00 00 01 01 00  01 00 00 00 02 00 00 00 00 00 00 00 03 00 00 00  09 00 00 00");
    EXPECT_EQ(contest->GetExAwardSet().size(), 1U);
    // The fields arrive in the order in which they are matched below: 0A is 10, 64 is 100 and C8
    // is 200.
    PushCutThenWhole(91, "09 00 00 00 02 00 00 00 07 0A 00 00 00 64 00 00 00 C8 00 00 00 02 05 00 00 00");
    EXPECT_THAT(contest->GetMonsterSetting(), FieldsAre(9, 2, 7, 10, 100, 200, FinalAttackBonus::ADD, 5));
    // Hex 32 is 50, and command 97 then takes 8 away, which leaves 42 against monster 2.
    PushCutThenWhole(99, "02 00 00 00 09 00 00 00 01 00 00 00 32 00 00 00 00 00");
    PushCutThenWhole(97, "02 00 00 00 09 00 00 00 01 00 00 00 08 00 00 00 00 00");
    EXPECT_EQ(contest->GetMonsterPlayerScore(2), 42);

    // The thirtieth of February, and then the twenty-eighth.
    trace.Clear();
    // E5 07 is 2021, 02 the month and 1E the day, 30. The date cannot be built, and the error is
    // caught before any of the record is stored. In the second push the day is 1C, or 28.
    Push(95, "09 00 00 00 00 00 00 00 02 E5 07 02 1E 0C 00 00");
    EXPECT_THAT(trace.GetMessages(), Contains(HasSubstr("ERROR: Catch")));
    EXPECT_EQ(contest->GetMonsterLocation().state, MonsterState::NONE) << "A record with a bad date changes nothing";
    Push(95, "09 00 00 00 00 00 00 00 02 E5 07 02 1C 0C 00 00");
    EXPECT_EQ(contest->GetMonsterLocation().time, Vaskor::DateTime(2021, 2, 28, 12, 0, 0));
}

TEST_F(Ranking, TheContestThatBeganFirstIsChosen)
{
    EnterWith({RankingType::ACCUMULATION, RankingType::TICKET, RankingType{9}});
    // Only contests 1 and 2 are started. Contest 3 stays in the list but does not run.
    for (const std::uint32_t id : {1, 2})
        Push(Command(12, id));
    // Running is not enough for a contest to become the default; its information must have arrived
    // too.
    EXPECT_EQ(model->GetDefaultRankingModel()->GetRankingType(), RankingType::NONE);
    EXPECT_EQ(model->GetRankingId(0), 1U);

    // The begin dates run backwards: contest 1 begins on the 9th, 2 on the 8th and 3 on the 7th.
    // The default is the earliest that runs, contest 2, while GetRankingId also counts contest 3.
    for (const std::uint32_t id : {1, 2, 3})
        Push(Command(7, RankingInfo{.begin = Vaskor::DateTime(2020, 1, 10 - static_cast<int>(id))}, id));
    EXPECT_EQ(model->GetDefaultRankingModel()->GetRankingId(), 2U) << "The third does not run";
    EXPECT_EQ(model->GetRankingId(0), 3U);
    EXPECT_EQ(model->GetRankingId(1), 0U);
    // Contest 3 was given the type value 9, and it is still served by an accumulation model.
    EXPECT_NE(model->GetAccumulationModel(3), nullptr);
}

TEST_F(Ranking, KeepsTheBestRounds)
{
    EnterWith({RankingType::ROUND});
    Push(11, "03 00 00 00 00 00 01 00 00 00");
    // The three best rounds remain, in descending order. The total counts only those: 9 + 7 + 5 is
    // 21, whereas all four would make 22.
    for (const std::int32_t score : {5, 9, 1, 7})
        Push(Command(8, score, std::uint32_t{1}));
    EXPECT_THAT(model->GetRoundModel(1)->GetRoundScroeHistory(), ElementsAre(9, 7, 5));
    EXPECT_EQ(model->GetRoundModel(1)->GetCurrentScore(), 21);
}

TEST_F(Ranking, MessagesAreSplitJoinedAndBounded)
{
    EnterWith({RankingType::ACCUMULATION});
    const auto contest = model->GetRankingBaseModel(1);
    // The first text is split before its bracket and loses the comma there. The second begins with
    // the bracket and stays whole, without an empty message in front.
    for (const wchar_t* text : {L"A，【第二名：B", L"【第二名：C"})
        Push(Command(5, PlayMsg{text}, std::uint32_t{1}));
    // The title becomes one message and the names another, joined by commas with the empty name
    // left out.
    Push(Command(6, ResultInfo{L"End", {L"a", L"", L"c"}}, std::uint32_t{1}));
    std::vector<std::wstring> messages;
    // This loop also empties the queue, so the count below starts from nothing.
    for (std::wstring text; contest->GetRankingMsg(text);)
        messages.push_back(text);
    EXPECT_THAT(messages, ElementsAre(L"A", L"【第二名：B", L"【第二名：C", L"End", L"a，c"));

    // One more than the queue appears to hold at the end: 21 remain, and the oldest, "1", is the
    // one that went.
    for (int number = 1; number <= 22; ++number)
        model->OnRankingCommand(Command(5, std::to_wstring(number), std::uint32_t{1}));
    RunFrames();
    EXPECT_EQ(contest->GetRankingMsgSize(), 21U);
    EXPECT_EQ(contest->GetRankingMsg(), L"2");
}

TEST_F(Ranking, AModelThatLingersNeitherSilencesItsSuccessorNorNeedsItsClients)
{
    Enter(0);
    // Keeps the first model alive while Enter builds the second for the same player.
    auto old = model;
    const auto oldContest = old->GetDefaultRankingModel();
    alice.game->Leave();
    alice.WaitFor("Left");
    Enter(1);
    // Destroyed only after its successor is in place, so its cleanup must not cut the new model
    // off. The score of 7 below shows that commands still arrive.
    old.reset();
    // The contest outlives its model and its game. The request is traced and dropped; 11 is the
    // number of the start command.
    oldContest->RequestStart();
    EXPECT_TRUE(trace.Contains("RankingCmdSender gameClient left!! Cmd : 11"));

    Score(102, 7);
    EXPECT_EQ(model->GetRoundModel(102)->GetCurrentRoundScore(), 7);

    alice.game.reset();
    alice.client.reset();
    // With both clients gone, the call has only to return.
    model->RequestAllRankingList();
}

TEST_F(Ranking, CanBeDroppedInTheMiddleOfABurst)
{
    Enter(0);
    for (int visit = 0; visit < 20; ++visit)
    {
        model = std::make_shared<RankingMultipleModel>(alice.client, alice.game);
        portal.WithSession(Portal::TestPortal::ALICE, [&](Portal::Session& session) {
            for (std::uint32_t id = 1; id <= 50; ++id)
                Deliver(session, Command(30, NewRankingListInfo{.rankingId = id}));
        });
        // Waits just until the model accepts commands, then drops it while the rest of the 50 may
        // still be arriving.
        ASSERT_TRUE(Testing::WaitUntil([&] { return model->IsAcceptCmd(); }));
        model.reset();
    }
}

TEST_F(Ranking, TheSingleModelOfAGameTakesTheSameCommands)
{
    alice.Join(GetTheme(1));
    const auto single = alice.game->RequireRankingModel();
    single->SendRankingCommand(Command(RankingRequest::START, std::uint32_t{102}));
    alice.Settle();
    // These answers are available as soon as the reply has come in, but the turn count stays 0
    // until CommandProcess runs.
    EXPECT_TRUE(single->HasRanking() && single->IsRankingRunning());
    EXPECT_EQ(single->GetRankingType(), RankingType::ROUND);
    EXPECT_EQ(single->GetConditionSet().size(), 1U);
    EXPECT_EQ(single->GetTotalTurn(), 0);
    single->CommandProcess();
    // Five turns, which agrees with the 250 points of a finished round at 50 a hand.
    EXPECT_EQ(single->GetTotalTurn(), 5);
    EXPECT_EQ(single->GetExAwardSet().size(), 2U);
}

} // namespace

} // namespace Kx2
