#pragma once

#include "Desktop/Portal/Features/Contests/RankingService.h"
#include "Kobaltrix2/UserClient/Models/Ranking/RankingCommands.h"
#include "KxMobile/Lobby/Contest/ContestBoard.h"
#include "KxMobile/Lobby/ResourceNames/Contest.h"
#include "KxMobile/UI/Labels/LabelShadow.h"
#include "Tests/Support/Table/TableFixture.h"

#include <gmock/gmock.h>

namespace Testing
{

/// Alice at the table, with the contests that a test brings there. Her rivals have 600, 350, 150 and 40 points.
class ContestFixture : public TableFixture
{
public:
    static constexpr std::uint32_t ACCUMULATION = Portal::ContestService::ACCUMULATION_ID;
    static constexpr std::uint32_t ROUND = Portal::ContestService::ROUND_ID;
    static constexpr std::uint32_t MONSTER = Portal::ContestService::MONSTER_ID;
    static constexpr double FADE_SECONDS = 0.8;

    void Change(std::uint32_t id, const std::function<void(Portal::Contest&)>& change)
    {
        GetPortal().With<Portal::ContestService>([&](Portal::ContestService& service) { change(*service.Find(id)); });
    }

    /// Holds these contests, and no others, in the room that Sit chooses.
    void Stage(const std::vector<std::uint32_t>& ids)
    {
        GetPortal().Call([&](Portal::Context& context) {
            for (Portal::Contest& contest : context.Get<Portal::ContestService>().GetContests())
                contest.theme = context.GetThemes().at(std::ranges::count(ids, contest.rankingId) > 0 ? 0 : 1);
        });
    }

    void Score(std::uint32_t id, std::int32_t points, const char* account = Portal::TestPortal::ALICE)
    {
        const auto accountId = GetPortal().GetAccount(account).id;
        GetPortal().Call([&](Portal::Context& context) {
            context.Get<Portal::RankingService>().Score(id, *context.GetAccounts().Find(accountId), points);
        });
    }

    /// As if from the ranking service.
    void Tell(const Kx2::Command& command)
    {
        GetPortal().WithSession(Portal::TestPortal::ALICE, [&](Portal::Session& session) {
            session.SendPassFromGame(Kx2::RANKING_PASS_TYPE, command);
        });
        Digest();
    }

    /// Lets the answers come, which the table takes one a frame.
    void Digest()
    {
        Settle();
        StepSeconds(0.5);
    }

    /// A period of double scores that is on, and a recharge level that counts.
    static void AddBonuses(Portal::Contest& contest)
    {
        contest.info.scoreMultiple = {2, {2020, 1, 2, 3, 4}, {2999, 12, 24, 20, 30}};
        contest.info.consumeScore.kind = Kx2::ConsumeScoreKind::FIRST_LEVEL;
    }

    [[nodiscard]] Engine::Node* Icon() const { return FindPicture(ResourceNames::BUTTON_RANK.normal); }
    [[nodiscard]] Engine::Node* Board() const { return Find<KxMobile::ContestBoard>(); }

    void Hold()
    {
        ASSERT_TRUE(StepUntil([this] { return Icon(); }));
        Press(ThePicture(ResourceNames::BUTTON_RANK.normal).getWorldBoundingBox().getCenter());
        StepSeconds(FADE_SECONDS);
    }

    /// Far from the icon.
    void LetGo()
    {
        Release({});
        StepSeconds(FADE_SECONDS);
    }

    /// The texts that holding the icon brings onto the screen, each followed by "|".
    std::string ReadPanel()
    {
        Hold();
        std::string texts;
        if (const Engine::Node* board = Board())
            Collect(*board->getParent(), texts);
        LetGo();
        return texts;
    }

private:
    static void Collect(const Engine::Node& node, std::string& texts)
    {
        if (const auto* shadowed = dynamic_cast<const KxMobile::LabelShadow*>(&node))
            texts += shadowed->getString() + "|";
        else if (const auto* label = dynamic_cast<const Engine::TextHolder*>(&node))
            texts += label->getString() + "|";
        else
            std::ranges::for_each(node.getChildren(), [&](const auto& child) { Collect(*child, texts); });
    }
};

} // namespace Testing
