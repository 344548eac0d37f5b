/*
 * Drives a mailbox model against a portal that runs inside the test, and checks both the exact
 * bytes on the wire and what a view is told. The fixture is itself the model's view, so events,
 * notices and body ids land in its fields, and tests compare them with the requests the portal
 * received. Many tests first let the model load its list, then silence the portal and push answers
 * by hand, which gives them control over the order of answers and timeouts. Timeouts are reached
 * by moving the fixture's clock and then running frames.
 */
#include "KxMobile/Lobby/Mail/MailModel.h"

#include "Desktop/Portal/Features/MailService.h"
#include "Kobaltrix2/Common/SequenceCommandReceiver.h"
#include "Kobaltrix2/Common/Wire/BaseProtocol.h"
#include "KxMobile/Common/OlderHub/Kx1on2UserApplication.h"
#include "KxMobile/Lobby/Mail/SystemMail.h"
#include "Tests/Support/Foundation/WaitUntil.h"
#include "Tests/Support/Models/ModelFixture.h"
#include "Vaskor/Exception.h"

namespace KxMobile
{
namespace
{

using Portal::MailService;
using Portal::TestPortal;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;
using enum MAIL_EVENT;

// Each byte brings its own leading space, so the result can be appended straight to a hex string;
// a count of 0 gives an empty string.
std::string Zeros(int count)
{
    std::string hex;
    while (count-- > 0)
        hex += " 00";
    return hex;
}

/// "中文", account 7.
std::string NameBlock()
{
    // Big5 takes two bytes for each of the two characters, so twelve zeros fill the name's 16-byte
    // field; the account follows as a little-endian 32-bit number.
    return "A4 A4 A4 E5" + Zeros(12) + " 07 00 00 00";
}

class MailBox : public Testing::ModelFixture, public MailModelCallMailView
{
protected:
    void Start(const std::string& nickname = "中文")
    {
        model = std::make_unique<MailModel>(this, alice.client, 7, nickname);
        RunFrames();
    }

    /// With mails of the ids 2 to count + 1 after the welcome mail, and a portal that answers no more.
    void StartSilentWith(int count)
    {
        // Delivery has to come before Start and silence after it: the model then knows the mails,
        // and every later answer is one the test pushes. The requests spent on loading are thrown
        // away so that Asked() begins with the test's own.
        for (int index = 0; index < count; ++index)
            Give({"Bob", "Title", "Text"});
        Start();
        SilencePortal();
        (void)TakeRequests();
    }

    int Give(const MailService::Letter& letter)
    {
        return portal.With<MailService>([&](MailService& mail) { return mail.Deliver(aliceId, letter); });
    }

    void Answer(int code) { Push(Kx2::Command(233, tagINT_DATA{.value = code})); }

    // The announced size is 40 for an empty body plus the bytes of the text, so "late" goes out as
    // 44.
    void AnswerBody(int mailId, const std::string& text)
    {
        Push(Kx2::Command(229, tagMAIL_DATA_EXT{{}, mailId, 40 + static_cast<int>(text.size()), {}, text}));
    }

    void Wait(unsigned milliseconds)
    {
        // The clock alone changes nothing; the model acts on elapsed time when the frames call its
        // MainProcess.
        clock.Advance(milliseconds);
        RunFrames();
    }

    /// Each request as its id and value: "222 3".
    std::vector<std::string> Asked()
    {
        // Taking the requests also empties the record, so each call reports what was sent since
        // the one before.
        std::vector<std::string> requests = TakeRequests();
        for (std::string& request : requests)
        {
            // The first four characters are the "01: " in front of the bytes. Behind them is an
            // outer command whose content is the real one, so two layers are decoded.
            const auto bytes = Testing::FromHex(request.substr(4));
            const auto inner = Vaskor::Decode<Kx2::Command>(bytes).ReadContent<Kx2::Command>();
            request = std::to_string(inner.GetType()) + " " + std::to_string(inner.ReadContent<tagINT_DATA>().value);
        }
        return requests;
    }

    std::vector<int> Listed() const
    {
        std::vector<int> ids;
        for (const auto& [mailId, mail] : model->GetMailList())
            ids.push_back(mailId);
        return ids;
    }

    void Step() override { model->MainProcess(); }
    void Deliver(Portal::Session& session, const Kx2::Command& command) override
    {
        // Pushed commands get the same wrapping as the portal's own. The model reads those in
        // envelope 64; a test changes the field to show that others are ignored.
        session.SendFromService(Kx2::ServiceType::MESSAGE, Kx2::Command(envelope, command));
    }

    void GetMailEvent(MAIL_EVENT event) override { events.push_back(event); }
    void HaveNewGift() override { notices += "gift "; }
    void HaveNewMail() override { notices += "mail "; }
    void UpdateMailContent(int mailId) override { bodies.push_back(mailId); }
    void UpdateMailList() override { notices += "list "; }

    std::unique_ptr<MailModel> model;
    int envelope = 64;
    std::vector<MAIL_EVENT> events;
    std::vector<int> bodies;
    std::string notices;
};

TEST_F(MailBox, RequestsHaveTheseBytes)
{
    SilencePortal();
    Start();
    model->SendMailREQ("Bob", "你好", "Hi");
    // Both lengths can be checked by hand: 0x18 is 24, the 20 bytes of the name block plus a
    // 4-byte value, and the outer 0x1B is 27, which adds the inner command's 3-byte header. In the
    // second request the 78 bytes (0x4E) are counted once in that header and again inside the
    // mail.
    EXPECT_THAT(TakeRequests(),
                ElementsAre("01: 00 1B 00 DF 18 00 " + NameBlock() + " 01 00 00 00",
                            "01: 00 51 00 E2 4E 00 " + NameBlock() + " 00 00 00 00 4E 00 00 00" + " 42 6F 62" +
                                Zeros(12) + " 00 00 00 A7 41 A6 6E" + Zeros(18) + " 00 00 00 00 48 69 00 00 00 00"));

    // Big5 cannot hold this nickname, whose UTF-8 more than fills the field.
    model.reset();
    // Four emoji take 16 bytes and the "!" is the 17th, so the field is cut there and the account
    // follows with no terminator between. The old model had to go first, because make_unique
    // builds the new one before the assignment frees the old, and a client refuses a second
    // connector.
    Start("😀😀😀😀!");
    EXPECT_THAT(TakeRequests(), ElementsAre(EndsWith("F0 9F 98 80 F0 9F 98 80 07 00 00 00 01 00 00 00")));
}

TEST_F(MailBox, RepliesAreReadFromTheseBytesAndShortOnesDropped)
{
    SilencePortal();
    Start();
    // A mail head is 76 bytes, the 4C in its size field: 20 for the name block, 4 each for id and
    // size, 15 for the peer's name, 3 flags, 22 for the title and 8 at the end, of which the first
    // 4 are the time.
    const auto head = [](const std::string& id, const std::string& flags) {
        return NameBlock() + " " + id + " 00 00 00 4C 00 00 00 41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F " + flags +
               " A7 41 A6 6E" + Zeros(18) + " 04 03 02 01 00 00 00 00";
    };
    PushCutThenWhole(228, "00" + Zeros(23) + " 01 00 00 00 " + head("09", "06 00 01"));
    ASSERT_THAT(model->GetMailList(), SizeIs(1));
    const MAIL_DESC_DATA mail = model->GetMailDescWithIndex(9);
    EXPECT_EQ(mail.peerName, "ABCDEFGHIJKLMNO") << "a name without a terminator ends with its field";
    EXPECT_EQ(mail.title, "你好");
    EXPECT_EQ(std::tuple(mail.type, mail.isRead, mail.isProtected, mail.time), std::tuple(6, false, true, 0x01020304));

    PushCutThenWhole(231, head("0A", "00 01 00"));
    EXPECT_TRUE(model->GetMailDescWithIndex(10).isRead);
    // The count claims 2147483647 mails while one follows, so the whole page is dropped, and mail
    // 11 with it. Mail 12 fails for another reason, its envelope, which leaves the two mails read
    // before.
    Push(228, "00" + Zeros(23) + " FF FF FF 7F " + head("0B", "00 00 00"));
    envelope = 65;
    Push(231, head("0C", "00 00 00"));
    EXPECT_THAT(model->GetMailList(), SizeIs(2));
    envelope = 64;

    // With 40 bytes taken off, 44 leaves the four of "你好". A huge size is limited to the six bytes
    // that arrived, and one below 40 or negative gives an empty text.
    const std::pair<const char*, const char*> sizes[] = {
        {"2C 00 00 00", "你好"}, {"FF FF FF 7F", "你好!!"}, {"05 00 00 00", ""}, {"00 00 00 80", ""}};
    for (const auto& [size, text] : sizes)
    {
        Push(229, NameBlock() + " 09 00 00 00 " + size + Zeros(10) + " A7 41 A6 6E 21 21");
        EXPECT_EQ(model->GetMailContentWithIndex(9).text, text) << size;
    }
    // A8 FF FF FF is -88 as a little-endian signed number.
    PushCutThenWhole(232, NameBlock() + " A8 FF FF FF");
    EXPECT_THAT(events, ElementsAre(BOX_FULL));
}

TEST_F(MailBox, LoadsPageAfterPageAndAsksAgainWhileMailIsMissing)
{
    for (int index = 0; index < 44; ++index)
        Give({"Bob", "Title", "Text"});
    alice.Settle();
    Start();
    EXPECT_THAT(model->GetMailList(), SizeIs(45));
    // Pages hold 20 mails, newest first, and each further request names the lowest id so far: -1
    // brings 45 to 26, 26 brings 25 to 6, and 6 brings the last five.
    EXPECT_THAT(Asked(), ElementsAre("223 1", "221 -1", "221 26", "221 6"));

    // 46 is one more than the box can supply, so the first answer does not settle it. The model
    // asks again from its lowest id, 1, after 5000 milliseconds and not one earlier.
    Push(Kx2::Command(230, tagINT_DATA{.value = 46}));
    Wait(4999);
    EXPECT_THAT(Asked(), ElementsAre("221 -1"));
    Wait(1);
    EXPECT_THAT(Asked(), ElementsAre("221 1"));
}

TEST_F(MailBox, AnnouncesNewMailByItsKind)
{
    Start();
    notices.clear();
    Give({"Bob", "Plain", ""});
    Give({.sender = "Portal", .title = "Quiet", .text = "", .type = 2});
    Give({.sender = "Portal", .title = "Protected", .text = "", .isProtected = true});
    // The negative number must add no mail: the four in the list are the welcome mail and the
    // three given above.
    Push(Kx2::Command(230, tagINT_DATA{.value = -5}));
    EXPECT_EQ(notices, "mail list list mail gift ");
    EXPECT_THAT(model->GetMailList(), SizeIs(4));
}

TEST_F(MailBox, ALostOrRefusedBodyBlocksNoOtherAndALateOneKeepsItsOwnId)
{
    StartSilentWith(2);
    model->GetMailContentREQ(1);
    model->GetMailContentREQ(2);
    // One body is asked for at a time; the request for 2 waits until 1 is answered, refused or
    // given up.
    EXPECT_THAT(Asked(), ElementsAre("222 1"));
    Wait(5000);
    AnswerBody(1, "late");
    EXPECT_THAT(bodies, ElementsAre(1));
    EXPECT_FALSE(model->GetMailDescWithIndex(2).isRead);
    // The late body is filed under the id it carries, although 2 is by now the one awaited. Its
    // arrival also sends 224 for mail 1; the second body of the same mail further down does not,
    // since that mail is already read.
    EXPECT_THAT(Asked(), ElementsAre("222 2", "224 1"));

    Answer(-93);
    model->GetMailContentREQ(1);
    AnswerBody(1, "again");
    model->GetMailContentREQ(3);
    Wait(5000);
    EXPECT_THAT(Asked(), ElementsAre("222 1", "222 3"));
    EXPECT_THAT(events, ElementsAre(READ_FAILED, READ_FAILED));
}

TEST_F(MailBox, ARefusedBodyIsReportedWhileOthersWait)
{
    StartSilentWith(2);
    model->GetMailContentREQ(1);
    model->GetMailContentREQ(2);
    Answer(-93);
    EXPECT_THAT(events, ElementsAre(READ_FAILED));
    // The refusal ends the turn of 1, so 2 goes out without waiting for a timeout.
    EXPECT_THAT(Asked(), ElementsAre("222 1", "222 2"));
}

TEST_F(MailBox, DeletesGoOneAtATimeAndARefusedOneLeavesTheRestWaiting)
{
    // The protected mail comes right after the welcome mail and gets id 2, so the eight that
    // follow are 3 to 10.
    const int kept = Give({.sender = "Portal", .title = "Keep", .text = "", .isProtected = true});
    StartSilentWith(8);
    for (const int mailId : {1, 3, 4})
        model->DeleteMailREQ(mailId);
    Answer(3);
    Answer(-96);
    EXPECT_THAT(Asked(), ElementsAre("225 1", "225 3")) << "nothing goes out after a refusal";
    // One that was never listed is refused at once, and leaves the waiting one waiting too.
    EXPECT_FALSE(model->DeleteMailREQ(99));
    // Mail 4 is still waiting from before. The new request goes out ahead of it, and DELETED is
    // reported once, when nothing is left waiting.
    model->DeleteMailREQ(5);
    Answer(3);
    Answer(3);
    EXPECT_THAT(Asked(), ElementsAre("225 5", "225 4")) << "the next success sends the one left waiting";
    EXPECT_THAT(std::exchange(events, {}), ElementsAre(DELETE_FAILED, DELETE_FAILED, DELETED));

    // A protected mail whose turn comes is refused, and the turn passes to the one behind it.
    for (const int mailId : {6, kept, 7})
        model->DeleteMailREQ(mailId);
    Answer(3);
    Answer(3);
    EXPECT_THAT(Asked(), ElementsAre("225 6", "225 7"));
    EXPECT_THAT(std::exchange(events, {}), ElementsAre(DELETE_FAILED, DELETED));

    // A delete given up takes those waiting behind it along.
    model->DeleteMailREQ(9);
    model->DeleteMailREQ(10);
    Wait(5000);
    // The late success still removes 9, but it revives nothing: 10 was dropped with the timeout,
    // stays listed, and no DELETED is reported.
    Answer(3);
    EXPECT_THAT(Asked(), ElementsAre("225 9"));
    EXPECT_THAT(events, ElementsAre(DELETE_FAILED));
    EXPECT_THAT(Listed(), ElementsAre(kept, 3, 8, 10));
}

TEST_F(MailBox, ADeleteAskedAgainWhileItIsStillOnItsWayIsSentOnce)
{
    StartSilentWith(5);
    for (const int mailId : {2, 3, 4})
        model->DeleteMailREQ(mailId);
    Answer(3);
    Answer(-96);
    EXPECT_THAT(Asked(), ElementsAre("225 2", "225 3"));
    EXPECT_THAT(std::exchange(events, {}), ElementsAre(DELETE_FAILED));

    // The player selects what is still listed and asks again: 4 is waiting yet, and then 3 is under way.
    for (const int mailId : {3, 4, 3})
        EXPECT_TRUE(model->DeleteMailREQ(mailId));
    // The first success is for 3 and releases 4, the second is for 4. Had the repeated requests
    // been queued, more than two would have gone out.
    Answer(3);
    Answer(3);
    EXPECT_THAT(Asked(), ElementsAre("225 3", "225 4"));
    EXPECT_THAT(events, ElementsAre(DELETED));
    EXPECT_THAT(Listed(), ElementsAre(1, 5, 6));
}

TEST_F(MailBox, ALateDeleteAnswerRemovesOnlyTheMailItWasFor)
{
    StartSilentWith(3);
    model->DeleteMailREQ(2);
    Wait(5000);
    model->DeleteMailREQ(3);
    EXPECT_THAT(Asked(), ElementsAre("225 2")) << "the next delete waits for the late answer";
    // An answer to a delete is a bare code without a mail id, so it can be matched by order alone.
    // That is why 3 is held back after 2 timed out: sent at once, it would have been taken as
    // deleted by the answer for 2.
    Answer(3);
    EXPECT_THAT(Listed(), ElementsAre(1, 3, 4));
    EXPECT_THAT(Asked(), ElementsAre("225 3"));
    Answer(-96);
    EXPECT_THAT(Listed(), ElementsAre(1, 3, 4));

    // An answer that never comes holds the next delete back for one more interval.
    model->DeleteMailREQ(4);
    Wait(5000);
    model->DeleteMailREQ(3);
    Wait(4999);
    EXPECT_THAT(Asked(), ElementsAre("225 4"));
    Wait(1);
    EXPECT_THAT(Asked(), ElementsAre("225 3"));
    Answer(3);
    EXPECT_THAT(Listed(), ElementsAre(1, 4));
    EXPECT_THAT(events, ElementsAre(DELETE_FAILED, DELETE_FAILED, DELETE_FAILED, DELETED));
}

TEST_F(MailBox, LimitsCountBig5Bytes)
{
    StartSilentWith(0);
    // The limits are 14 bytes for the receiver, 20 for the title and 200 for the text. Seven and
    // ten characters fill the first two exactly in Big5, while in UTF-8 they would be 21 and 30
    // bytes and be refused.
    const std::string seven = "一二三四五六七";
    const std::string ten = seven + "八九十";
    model->SendMailREQ("", "t", "");
    model->SendMailREQ(seven + "x", "t", "");
    model->SendMailREQ("r", "", "");
    model->SendMailREQ("r", ten + "x", "");
    model->SendMailREQ("r", "t", std::string(201, 'x'));
    EXPECT_THAT(TakeRequests(), IsEmpty());
    model->SendMailREQ(seven, ten, std::string(200, 'x'));
    EXPECT_THAT(TakeRequests(), SizeIs(1));
    EXPECT_THAT(events, ElementsAre(BAD_RECEIVER, BAD_RECEIVER, BAD_TITLE, BAD_TITLE, CONTENT_TOO_LONG));
}

TEST_F(MailBox, AChineseMailIsReadOnAnotherClient)
{
    // The nickname differs from the account's on purpose: Bob still sees "Alice", so the sender's
    // name does not come from the request.
    Start("someone else");
    Testing::SignedInPlayer bob(portal, TestPortal::BOB);
    MailModel bobsBox(this, bob.client, 8, "Bob");
    const auto bobsFrames = [&] {
        for (int frame = 0; frame < 4; ++frame)
        {
            bob.Settle();
            bobsBox.MainProcess();
        }
    };

    // Big5 cannot hold the second text.
    for (const char* text : {"今晚一起打牌嗎？", "好😀"})
    {
        model->SendMailREQ("Bob", "你好", text);
        RunFrames();
        bobsFrames();
        // The list is ordered by id, so its last entry is the mail just sent.
        const MAIL_DESC_DATA mail = bobsBox.GetMailList().rbegin()->second;
        EXPECT_EQ(mail.peerName, "Alice");
        EXPECT_EQ(mail.title, "你好");
        bobsBox.GetMailContentREQ(mail.mailId);
        bobsFrames();
        EXPECT_EQ(bobsBox.GetMailContentWithIndex(mail.mailId).text, text);
    }
    EXPECT_THAT(events, ElementsAre(SENT, SENT));
}

TEST_F(MailBox, AStoppedConnectorLeavesItsSuccessorAlone)
{
    auto earlier = std::make_shared<MailConnector>();
    earlier->Init(alice.client, nullptr);
    EXPECT_THROW(Start(), Vaskor::Exception);
    earlier->Stop();
    Start();
    // A second Stop, and then the destructor, come after the new connector has taken the client
    // over. Either would cut off the new mail if it unregistered whatever is there instead of its
    // own entry.
    earlier->Stop();
    earlier.reset();
    Give({"Bob", "Title", "Text"});
    RunFrames();
    EXPECT_THAT(model->GetMailList(), SizeIs(2));
}

TEST_F(MailBox, OverTheCentralLinkCommandsTravelUnwrapped)
{
    Kx1on2UserApplication& hub = *Kx1on2UserApplication::GetInstance();
    const auto pump = [&](const auto& isDone) {
        return Testing::WaitUntil([&] {
            hub.MainProcess();
            if (model)
                model->MainProcess();
            return isDone();
        });
    };
    const auto asPortal = [this](const auto& call) { portal.WithSession(TestPortal::BOB, call); };

    // The local portal has no central server, so a theme is listed as one.
    Kx2::SequencePart<Kx2::ThemeInfo> servers;
    servers.items.emplace_back().name = GetTheme(0).name;
    servers.items.back().serverType = Kx2::GameServerType::CENTRAL;
    // The portal's own answer is suppressed so that the hand-made list sent below is the one the
    // hub receives.
    portal.Ignore(Portal::Door::BASE, Kx2::U2B::FIND_THEMES);
    const auto parameters = Testing::LoginParameters(portal, TestPortal::BOB);
    hub.Initialize(parameters.userClientKey, parameters, "", false);
    hub.GetCentralAdapter()->Connect({1, 0, 0});
    ASSERT_TRUE(pump([&] { return hub.GetUserClientAdapter()->IsConnected(); }));
    asPortal([&](Portal::Session& session) { session.Send(Kx2::Command(Kx2::B2U::THEMES, servers)); });
    ASSERT_TRUE(pump([&] { return hub.GetCentralAdapter()->GetStatus() == TransmitterStatus::CONNECTED; }));

    model = std::make_unique<MailModel>(this, hub.GetCentralAdapter(), 7, "中文");
    // The bytes are those of the first request in RequestsHaveTheseBytes without the outer header;
    // the four skipped in front belong to the frame's payload, not to the command.
    const auto isBaseRequest = [](const Portal::Frame& frame) {
        return frame.type == Kx2::U2B::TO_GAME &&
               Testing::Hex(std::span(frame.payload).subspan(4)) == "DF 18 00 " + NameBlock() + " 01 00 00 00";
    };
    EXPECT_TRUE(pump([&] { return std::ranges::any_of(portal.Received(Portal::Door::BASE), isBaseRequest); }));
    asPortal([](Portal::Session& session) { session.SendFromGame(Kx2::Command(231, tagMAIL_DATA{})); });
    EXPECT_TRUE(pump([&] { return model->GetMailList().size() == 1; }));
    // The model was given the hub's adapter, so it goes before the hub is shut down.
    model.reset();
    hub.Finalize();
}

TEST(SystemMail, IsExpandedOnlyWhenWellFormed)
{
    const std::string note = "\n \n( Apple Inc. 不是此活動的贊助商 )";
    // An empty second field is accepted but an empty third is not, and then the text comes back
    // unchanged, as it does for unknown types or a leading 7. A "%s%n" is copied as it stands, a
    // fourth field is put after the note, and a fifth is ignored.
    const std::tuple<int, std::string, std::string> cases[] = {
        {1, "1,A,B", "恭喜您參加A活動，並獲得獎項：B，該獎項已匯入您的遊戲帳號中。" + note + "\n領獎期限：2020/3/2"},
        {2, "5,%s%n,B,", "%s%n，獲得B。" + note},
        {5, "5,,B,C,D", "，獲得B。" + note + "C"},
        {1, "1,A,", "1,A,"},
        {1, "7,A,B", "7,A,B"},
        {1, "", ""},
        {0, "1,A,B", "1,A,B"},
        {6, "1,A,B", "1,A,B"},
    };
    MAIL_DESC_DATA head;
    // The deadline in the first case is 30 days later: 2020 is a leap year, so 1 February leads to
    // 2 March.
    head.time = static_cast<std::int32_t>(Vaskor::DateTime(2020, 2, 1, 12).ToTimeT());
    for (const auto& [type, text, expected] : cases)
    {
        head.type = static_cast<std::uint8_t>(type);
        EXPECT_EQ(ExpandSystemMail(head, text), expected);
    }
}

} // namespace
} // namespace KxMobile
