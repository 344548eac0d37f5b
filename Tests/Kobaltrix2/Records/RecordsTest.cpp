/*
 * Pins down the wire layout of shared records and the behaviour of the helpers that decode them,
 * using handwritten bytes and no connection. Records are read through a command, which tracks how
 * much is left unread; lists of events and sequences of parts get their own cases for unknown,
 * stale and truncated input. The JSON tests cover strict type matching and text that does not
 * parse.
 */
#include "Kobaltrix2/Common/Records/ServiceEvent.h"
#include "Kobaltrix2/Common/SequenceCommandReceiver.h"
#include "Kobaltrix2/Common/Wire/BaseProtocol.h"
#include "Tests/Support/Foundation/Bytes.h"
#include "Vaskor/Exception.h"

#include <gmock/gmock.h>

namespace Kx2
{
namespace
{

using ::testing::ElementsAre;
using Testing::FromHex;

template <class Record>
Record Read(const char* hex)
{
    const auto bytes = FromHex(hex);
    const Command command(0, bytes.data(), bytes.size());
    auto record = command.ReadContent<Record>();
    EXPECT_EQ(command.GetUnreadLength(), 0U);
    return record;
}

TEST(PortalRecords, UserInformationHasItsFieldsInWireOrder)
{
    // Integers are little-endian and strings start with a two-byte count. For wide strings it
    // counts characters, not bytes: 01 00 41 00 is the one-character nickname "A". The money 10 27
    // 00 00 is 0x2710, or 10000.
    const auto info = Read<UserInfo>("01 00 61 01 00 41 00 07 00 00 00 00 4D 09 01 00 73 00 00 " // profile
                                     "03 10 27 00 00 "                                           // mode, money
                                     "01 00 00 00 00 00 00 00 00 00 00 00 00 00 "                // status
                                     "DE 07 07 1F 00 00 00 05 00 DE 07 07 1F 00 00 00 "
                                     "01 00 00 00 00 F4 01 00 00 00 00 00 00 00 " // refill
                                     "02 00 00 00 03 00 00 00 "                   // recharge
                                     "01 00 02 00 00 00 00 00 01 00 44 14 00 00 00 00 00 00 00 "
                                     "00 00 00 00 00 00 00 00 DE 07 07 1F 00 00 00");
    EXPECT_EQ(info.profile.nickname, L"A");
    EXPECT_EQ(info.profile.accountId, 7U);
    EXPECT_EQ(info.profile.gender, UserProfile::MALE);
    EXPECT_TRUE(info.profile.IsSocialAccount());
    EXPECT_EQ(info.profile.socialId, "s");
    EXPECT_EQ(info.money, 10000U);
    EXPECT_EQ(info.status.vipLevel, 5);
    EXPECT_EQ(info.refill.amount, 500U);
    EXPECT_EQ(info.recharge.secondLevel, 3U);
    ASSERT_EQ(info.currencies.size(), 1U);
    EXPECT_EQ(info.currencies[0].amount, 20U);
}

TEST(PortalRecords, ThemesAndPermitsHaveTheirFieldsInWireOrder)
{
    const auto theme = Read<ThemeInfo>("01 00 74 01 00 54 00 00 00 01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00 "
                                       "0B 02 00 AA BB");
    EXPECT_EQ(theme.title, L"T");
    EXPECT_EQ(theme.serverType, GameServerType::CENTRAL);
    EXPECT_EQ(Testing::Hex(theme.extraData.GetBytes()), "AA BB");

    // The theme id 31 57 05 00 is 0x55731, or 350001; the first byte, 0F, is the result.
    const auto permit = Read<PermitJoinGameContent>("0F 03 00 00 00 31 57 05 00 01 00 74 01 00 54 00");
    EXPECT_EQ(Translate(permit.result), "USER_JOIN_GAME_USER_ALREADY_JOINED");
    EXPECT_EQ(permit.gameIndex, 3U);
    EXPECT_EQ(permit.themeId, 350001U);
}

TEST(PortalRecords, UnknownCodesStillHaveAText)
{
    EXPECT_EQ(Translate(static_cast<UserJoinGameResult>(19)), "19 (unknown value)");
    // The fields do not print in order: the first gives the suffix (3 is CN), the second the
    // leading code (2 is 020) and the third the middle number.
    EXPECT_EQ((ReleaseVersion{3, 2, 7}.ToString()), "020-007-CN");
    // The literal is split because two question marks followed by a minus form a trigraph, which
    // compilers that honour trigraphs would turn into a tilde.
    EXPECT_EQ((ReleaseVersion{9, 4, 0}.ToString()), "???"
                                                    "-000-??");
}

TEST(ServiceEvents, AnUnknownEventEndsTheListWithAnEmptyEntry)
{
    // The count announces four events, but the third has an unknown code. It becomes a null entry
    // and decoding stops there, so the fourth leaves no trace in the list of three.
    const auto bytes = FromHex("04 00 02 0A 01 00 AA 34 12 "
                               "05 0A 00 00 01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00 05 00 00 00 "
                               "03 0A 00 00 07 0A 00 00");
    const auto list = Vaskor::Decode<ServiceEventList>(bytes);
    ASSERT_EQ(list.events.size(), 3U);
    EXPECT_EQ(list.events[0]->rouletteValue, 0x1234);
    EXPECT_THAT(list.events[1]->contestValues, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(list.events[2], nullptr);
    // A null entry has nothing that could be written, so encoding the decoded list throws instead
    // of producing a shorter one.
    EXPECT_THROW(Vaskor::Encode(list), Vaskor::Exception);
    EXPECT_EQ(Vaskor::Encode(ServiceEventList{{ServiceEvent::CreateFake()}}), FromHex("01 00 FE 00 00 00"));
}

TEST(SequenceCommandReceiver, KeepsOnlyTheNewestListAcrossTheWrapOfIds)
{
    using Part = SequencePart<std::uint8_t, std::uint16_t>;
    SequenceCommandReceiver<std::uint8_t, std::uint16_t> receiver;
    EXPECT_FALSE(receiver.Receive(Command(0, Part{0xFFFFFFFE, false, {1}})));
    // Ids are compared across the 32-bit wrap: 2 lies 4 steps after 0xFFFFFFFE, so this part is
    // newer and the item 1 is dropped.
    EXPECT_FALSE(receiver.Receive(Command(0, Part{2, false, {2, 3}})));
    // A stale part does not complete the list even when marked as last, and its 4 is ignored.
    EXPECT_FALSE(receiver.Receive(Command(0, Part{0xFFFFFFFE, true, {4}})));

    const auto last = FromHex("02 00 00 00 01 01 00 05 09 00");
    // Without its final byte the tail is incomplete. The 5 before it is readable but must not be
    // kept, or the retry would add it twice.
    EXPECT_THROW(receiver.Receive(Command(0, last.data(), last.size() - 1)), Vaskor::Exception);
    EXPECT_TRUE(receiver.Receive(Command(0, last.data(), last.size())));

    std::vector<std::uint8_t> items;
    receiver.AssignTo(items);
    EXPECT_THAT(items, ElementsAre(2, 3, 5));
    EXPECT_EQ(receiver.GetTail(), 9);
}

TEST(JsonValue, QueriesFindOnlyMembersOfTheRightType)
{
    JsonValue json;
    ASSERT_TRUE(json.TryParse(R"({"n":-1,"u":4294967295,"r":2.0,"s":"中","b":true,"a":[{"n":5}]})"));
    std::int32_t number = 0;
    std::uint32_t count = 0;
    bool flag = false;
    std::wstring text;
    JsonValue list;
    EXPECT_TRUE(json.QueryInt("n", number) && json.QueryUint("u", count) && json.QueryBool("b", flag));
    EXPECT_TRUE(Detail::FindFromJson(json, "s", text) && json.QueryValue("a", list));
    // As a signed int, "u" is out of range and "r" is refused although 2.0 is a whole number; no
    // conversion takes place.
    for (const char* key : {"u", "r", "s", "b", "missing"})
        EXPECT_FALSE(json.QueryInt(key, number)) << key;
    EXPECT_FALSE(json.QueryUint("n", count) || json.QueryBool("n", flag) || Detail::FindFromJson(json, "n", text));
    // Checked after the failed queries, to show that they left their output variables alone. It
    // must precede the query on the list, which sets the number to 5.
    EXPECT_EQ(std::tie(number, count, flag, text), std::tuple(-1, 0xFFFFFFFF, true, L"中"));

    EXPECT_EQ(list.Type(), JsonType::ARRAY);
    EXPECT_TRUE(list[0].QueryInt("n", number));
    // Asking an array for a member, indexing past its end and indexing an object all yield a value
    // without members, not an error.
    EXPECT_FALSE(list.Contains("n") || list[1].Contains("n") || json[0].Contains("n"));
}

TEST(JsonValue, TravelsAsCompactTextAndSurvivesBadText)
{
    JsonValue json = UserClientKey{35, UserClientType::ANDROID_DEVICE, 0}.ToJson();
    // A failed parse keeps the old value, which the next check still finds. The 2000 open brackets
    // must also end in a plain false, however deep the nesting.
    EXPECT_FALSE(json.TryParse("{\"gk\":"));
    EXPECT_FALSE(json.TryParse(std::string(2000, '[')));
    EXPECT_EQ(Command(0, json).ReadContent<std::string>(), "{\"gk\":35,\"uct\":1057,\"vr\":0}\n");
    EXPECT_TRUE(Command(0, json).ReadContent<JsonValue>().Contains("uct"));
    // Text that cannot be parsed arrives as an empty value, so reading the command does not throw.
    EXPECT_EQ(Command(0, std::string("{")).ReadContent<JsonValue>().Type(), JsonType::EMPTY);
}

} // namespace
} // namespace Kx2
