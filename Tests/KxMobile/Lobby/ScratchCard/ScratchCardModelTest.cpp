/*
 * Hands replies to ScratchCardModel as text and records which callback each one reaches. The
 * fixture is the callback object itself: OnCommand takes a reply in, Process passes it on, and the
 * callbacks append a short description to one string that the tests compare. A reply that cannot
 * be read whole must leave that string empty. A last test deals scratch cells without the model
 * and counts their values.
 */
#include "KxMobile/Lobby/ScratchCard/ScratchCardModel.h"

#include "KxMobile/Lobby/ScratchCard/ScratchCells.h"
#include "Tests/Support/Foundation/TraceLog.h"

#include <gtest/gtest.h>

#include <map>

namespace KxMobile
{
namespace
{

using Vaskor::Sprintf;

class ScratchReplies : public testing::Test, public IScratchCardCallbacks
{
protected:
    // Prints the count, then hm, then ft, which is not the order of the members in the JSON text.
    static std::string Text(const Kx2::ScratchCardInfo& info)
    {
        return Sprintf("%u/%s/%s", info.count, info.hm, info.ft);
    }
    static std::string Text(const Kx2::ScratchCardPrize& prize)
    {
        return Sprintf("%s/%d/%d", prize.code, prize.amount, prize.isRare);
    }
    static std::string Text(const Kx2::ScratchCardNextCard& card)
    {
        return Text(card.info) + " " + Text(card.prize) + " <" + card.email + ">";
    }

    void OnReplyPromotionInfo(const Kx2::ScratchCardNextCard& card) override { heard += "promotion " + Text(card); }
    void OnReplyNextCard(const Kx2::ScratchCardNextCard& card) override { heard += "card " + Text(card); }
    void OnDemandWebPrize(const Kx2::ScratchCardNextCard& card) override { heard += "demand " + Text(card); }
    void OnUpdateScratchCardInfo(int) override { heard += "update"; }
    void OnPermitClaimNext(const Kx2::ScratchCardClaimNextPermission& permit) override
    {
        heard += Sprintf("one %d %s", permit.result, Text(permit.info));
    }
    void OnPermitClaimAll(const Kx2::ScratchCardClaimAllPermission& permit) override
    {
        heard += Sprintf("all %d %s", permit.result, Text(permit.info));
        for (const auto& category : permit.categories)
            heard += Sprintf(" %sx%d", Text(category), category.total);
    }

    // Returns what was heard and empties it in one step, so nothing from one reply reaches the
    // next comparison. Two callbacks in one call would run together and fail it.
    std::string Process()
    {
        model->Process();
        return std::exchange(heard, {});
    }

    // The two words differ so that they can be told apart after parsing. The expected texts have
    // NO/NO after the count, so the YES reaches neither printed field.
    const std::string INFO = R"({"ft":"YES","tc":3,"hm":"NO"})";
    const std::string PRIZE = R"({"cd":"00020001","am":50,"isRare":true,"total":4})";
    const std::string CARD = R"({"info":)" + INFO + R"(,"prize":)" + PRIZE + R"(,"email":"a@b.c"})";
    std::string heard;
    // Declared after the string that the callbacks write to, so the model is destroyed first.
    std::shared_ptr<ScratchCardModel> model = std::make_shared<ScratchCardModel>(this);
};

TEST_F(ScratchReplies, ReachTheCallbacksOnlyWhenReadWhole)
{
    // Replaces the first match in the card. The searched text must occur in it, since replace
    // throws when find has come back empty-handed.
    const auto changed = [this](const std::string& from, const std::string& to) {
        return std::string(CARD).replace(CARD.find(from), from.size(), to);
    };
    // This reply names its members rt, rs and pl, while the one for a single claim below uses
    // result and info.
    const auto all = [this](const std::string& list) {
        return R"({"permit":{"rt":7,"rs":)" + INFO + R"(,"pl":)" + list + "}}";
    };
    // An empty expectation means that no callback may come. A promotion needs the email member but
    // does not pass its value on, hence the "<>". A card is refused for a count of 0, for a code
    // that is a number or no code at all, and for text that breaks off. A prize list may be empty,
    // but one bad entry spoils the whole reply.
    const std::tuple<int, std::string, std::string> cases[] = {
        {32, R"({"promotion":)" + CARD + "}", "promotion 3/NO/NO 00020001/50/1 <>"},
        {32, R"({"promotion":)" + changed("email", "other") + "}", ""},
        {80, CARD, "card 3/NO/NO 00020001/50/1 <a@b.c>"},
        {80, changed(":3", ":0"), ""},
        {80, changed("email", "other"), ""},
        {80, changed(R"("00020001")", "20001"), ""},
        {80, changed("00020001", "coins"), ""},
        {80, CARD.substr(0, 30), ""},
        {81, R"({"permit":{"result":2,"info":)" + INFO + "}}", "one 2 3/NO/NO"},
        {81, "[]", ""},
        {82, all("[" + PRIZE + "]"), "all 7 3//NO 00020001/50/1x4"},
        {82, all("[]"), "all 7 3//NO"},
        {82, all("{}"), ""},
        {82, all("[1," + PRIZE + "]"), ""},
        {83, CARD, "demand 3/NO/NO 00020001/50/1 <a@b.c>"},
    };
    // Must exist before the loop, because the warnings checked at the end come from its damaged
    // cards.
    const Testing::TraceLog log;
    for (const auto& [type, json, expected] : cases)
    {
        model->OnCommand_Kx2(Kx2::Command(type, json));
        EXPECT_EQ(Process(), expected) << type << " " << json;
    }
    // The two leading bytes announce 64 bytes of text, but a single one follows.
    model->OnCommand_Kx1({80, "\x40\x00{", 3});
    EXPECT_EQ(Process(), "") << "a text that is cut short";
    EXPECT_TRUE(log.Contains("WARNING: TryParseJson - Value not exists\n  value name: email")) << log.Text();
    EXPECT_TRUE(log.Contains("WARNING: TryParseJson - Value convert failed\n  value name: cd"));
}

TEST_F(ScratchReplies, AreTakenOneAtATimeAndOtherFinanceCommandsNotAtAll)
{
    for (const int type : {33, 88, 19, 84, 80, 83})
        model->OnCommand_Kx2(Kx2::Command(type, CARD));
    EXPECT_EQ(Process(), "");
    // One call passes on the card alone, although the reply of type 83 is already waiting behind
    // it.
    EXPECT_EQ(Process(), "card 3/NO/NO 00020001/50/1 <a@b.c>");
    // After Stop the waiting reply is no longer delivered, and a new query brings nothing either.
    model->Stop();
    model->QueryNextCard();
    EXPECT_EQ(Process(), "");
}

TEST(ScratchCardCells, HoldThePrizeThreeTimesAndNothingElseThreeTimes)
{
    // The smallest amount leaves little room for lower values beside it, and the largest comes
    // close to the 32-bit limit, so the values are counted as 64-bit numbers.
    for (const std::int32_t amount : {1, 500, 2'000'000'000})
    {
        // Dealing is repeated because one lucky deal would prove little; rare and ordinary prizes
        // take turns.
        for (int round = 0; round < 200; ++round)
        {
            const ScratchCells cells = DealScratchCells({{Kx2::WebPrize(1), amount}, round % 2 == 0});
            std::map<std::int64_t, int> counts;
            for (const ScratchCell& cell : cells)
                ++counts[cell.value];
            ASSERT_EQ(std::ranges::count(cells, ScratchCell{amount, true}), 3);
            ASSERT_EQ(counts.size(), 3U);
            // The map is sorted, so its first key is the lowest value on the card.
            ASSERT_GE(counts.begin()->first, 0);
        }
    }
}

} // namespace
} // namespace KxMobile
