/*
 * Checks what the player is told and left with on coming back from a table to the lobby.
 * BackFromTable takes a seat through the portal, and its tests have the dealer expel the player,
 * either for good or with the change-of-table flag raised in the hand-over. The lobby then reads
 * that hand-over to pay back, ask for another seat or show boxes, so flags and scripted refusals
 * have to be in place before the expulsion. The PayBack and WinPrompt tests launch without stages
 * and call the message functions directly.
 */
#include "Classes/Lobby/WinPrompt.h"
#include "Classes/PayBack.h"
#include "Desktop/Portal/Web/ConfigFiles.h"
#include "KxMobile/Common/MsgBox/MsgBoxMgr.h"
#include "LobbyFixture.h"

#include <gmock/gmock.h>

using namespace KxMobile;
using Portal::Dealer;
using testing::HasSubstr;

namespace
{

// 250 coins at 100 chips each make 25000 chips. They come back in full, since nothing was bet.
constexpr char PAID_BACK[] = "Your 25000 chips have been changed back into 250 Lumcoins.";

/// Sits at a table where nobody has bet, so that all 250 coins come back.
class BackFromTable : public Testing::LobbyFixture
{
protected:
    void SetUp() override
    {
        // The bots go before the player sits down, so that no round can start and eat into the 250
        // coins.
        GetPortal().With<Dealer>([](Dealer& dealer) { dealer.GetScript().botSeats.clear(); });
        ASSERT_NO_FATAL_FAILURE(EnterLobby());
        ASSERT_NO_FATAL_FAILURE(TakeSeat(100, 250));
        StepSeconds(0.5);
    }

    // Expels Alice on the dealer's side and steps until the lobby is the stage. The assertion
    // returns from this method alone, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void Leave(LeaveReason reason = LeaveReason::SUCCESS)
    {
        const Portal::AccountId account = GetPortal().GetAccount(ALICE).id;
        GetPortal().With<Dealer>([&](Dealer& dealer) { dealer.Expel(account, reason); });
        ASSERT_TRUE(StepUntilStage(STAGE_LOBBY));
    }

    void ChangeTable()
    {
        // Raised before the expulsion, because the lobby acts on it as soon as it takes over.
        theApp().GetHandOver().isChangeTable = true;
        Leave();
    }

    // Waits up to 3 s for a box with exactly this text and no overlay above it, so a wrong box is
    // reported and not clicked away. It presses the cancel button where the box has one, otherwise
    // the confirm button.
    void DismissBox(const std::string& text)
    {
        ASSERT_TRUE(StepUntil([&] { return Box() && Box()->GetText() == text && !IsLoadingOverlayShown(); }, 3))
            << "Awaited: " << text << "\nShown: " << (Box() ? Box()->GetText() : "no box")
            << (IsLoadingOverlayShown() ? ", under the loading overlay" : "");
        StepSeconds(0.2);
        Box()->GetCancelButton() ? CancelBox() : ConfirmBox();
    }
};

TEST_F(BackFromTable, TheChipsArePaidBackAndTheReasonIsTold)
{
    ASSERT_NO_FATAL_FAILURE(Leave(LeaveReason::TIMEOUT));
    // The order matters: the money is told first, the reason for leaving second.
    DismissBox(PAID_BACK);
    DismissBox(LocalizedText("STRING_LEAVE_ROOM_TIMEOUT"));
    EXPECT_NE(FindText("50,000"), nullptr);
    ExpectUsable();
}

TEST_F(BackFromTable, AChangeOfTableBringsTheSameMoneyToAnother)
{
    ASSERT_NO_FATAL_FAILURE(ChangeTable());
    ASSERT_TRUE(StepUntilStage(STAGE_PLAY));
    // The first seat was in room 1, so 2 shows that a new one was allocated. The 250 coins were
    // paid back and brought in again, hence a single deduction from MONEY.
    EXPECT_EQ(theApp().GetHandOver().allocatedRoomIndex, 2U);
    EXPECT_FALSE(theApp().GetHandOver().isChangeTable);
    EXPECT_EQ(Money(), MONEY - 250);
}

TEST_F(BackFromTable, ACancelledChangeShowsTheLobby)
{
    // The lobby asks for the next seat by itself on return, so the answer is scripted before the
    // change begins.
    RefuseNextSeat(AllocatedReason::WAITING);
    ASSERT_NO_FATAL_FAILURE(ChangeTable());
    StepSeconds(0.5);
    DismissBox(LocalizedText("STRING_ALLOCATED_WAITTING"));
    ExpectUsable();
    EXPECT_EQ(Money(), MONEY);
}

TEST_F(BackFromTable, ARefusedChangeShowsTheLobby)
{
    RefuseNextSeat(AllocatedReason::FAILED);
    ASSERT_NO_FATAL_FAILURE(ChangeTable());
    DismissBox(LocalizedText("STRING_ALLOCATED_FAILED"));
    // Unlike a cancelled wait, a failed allocation brings the exchange window back, which has to
    // be closed before the lobby can be used.
    CancelExchange();
    ExpectUsable();
    EXPECT_EQ(Money(), MONEY);
}

TEST_F(BackFromTable, AChangeWithoutMoneyShowsTheLobby)
{
    RefuseNextSeat(AllocatedReason::NO_MONEY);
    ASSERT_NO_FATAL_FAILURE(ChangeTable());
    DismissBox(LocalizedText("STRING_LEAVE_ROOM_NO_MONEY"));
    ExpectUsable();
}

TEST_F(BackFromTable, ARefusalHandledBeforeTheWaitingBoxCameUpLeavesNoWaitingBox)
{
    // A change of table shows no box of its own for being put in the queue.
    RefuseNextSeat(AllocatedReason::WAITING);
    ASSERT_NO_FATAL_FAILURE(ChangeTable());
    // As when the refusal comes within the frame that asked: the waiting box is still queued when it is handled. The
    // portal refuses only once the box is held back, and after its first answer, since a refusal handled before then
    // would leave its own box held.
    ASSERT_TRUE(MsgBoxMgr::GetInstance().HaveStageMsg());
    // Holds boxes back, so that the waiting box stays queued while the refusal arrives. Nothing in
    // the test makes the manager ready again.
    MsgBoxMgr::GetInstance().SetReady(false);
    Settle();
    SendFromGame(Kx2::Command(LobbyToClient::ALLOCATED_RESULT, AllocatedResult{AllocatedReason::NO_MONEY, 0, {}}));
    DismissBox(LocalizedText("STRING_LEAVE_ROOM_NO_MONEY"));
    ExpectUsable();
}

TEST_F(BackFromTable, AChangeThatEndsInBeingOutOfMoneyShowsTheLobby)
{
    // Set by hand because ChangeTable() leaves with SUCCESS. With NO_MONEY as the reason the
    // player gets both boxes and stays in the lobby, in spite of the flag.
    theApp().GetHandOver().isChangeTable = true;
    ASSERT_NO_FATAL_FAILURE(Leave(LeaveReason::NO_MONEY));
    DismissBox(PAID_BACK);
    DismissBox(LocalizedText("STRING_LEAVE_ROOM_NO_MONEY"));
    ExpectUsable();
}

using PayBack = Testing::LobbyFixture;

TEST_F(PayBack, RoundsTheCoinsUpAndSaysNothingForLessThanOneOrWithoutARate)
{
    LaunchWithoutStages();
    // 250 chips at 100 are 2.5 coins, told as 3. 99 chips are less than one coin and bring no box,
    // although rounding up would give 1. A rate of 0 leaves nothing to divide by, and also stays
    // silent.
    const struct
    {
        std::uint32_t rate;
        std::uint32_t chips;
        const char* text;
    } cases[] = {
        {100, 250, "Your 250 chips have been changed back into 3 Lumcoins."},
        {100, 99, ""},
        {0, 250, ""},
    };
    for (const auto& [rate, chips, text] : cases)
    {
        SCOPED_TRACE(std::to_string(chips) + " chips at " + std::to_string(rate));
        theApp().GetHandOver().exchangeRate = rate;
        theApp().GetHandOver().tableChips = chips;
        ShowPayBackMessage(chips);
        StepSeconds(0.5);
        EXPECT_EQ(Box() ? Box()->GetText() : "", text);
        if (Box())
            ConfirmBox();
    }
}

TEST_F(PayBack, ATableTextThatAsksForOtherValuesShowsAsWritten)
{
    // Only the first %s and the first %d are filled in; the rest has to come out literally. Given
    // to printf, the text would ask for arguments that nobody passed, and %n would write through
    // one.
    OverrideText("STRING_GIVE_BACK", "%s chips, %d Lumcoins, %d more %n%x");
    LaunchWithoutStages();
    theApp().GetHandOver().exchangeRate = 100;
    theApp().GetHandOver().tableChips = 250;
    ShowPayBackMessage(250);
    EXPECT_EQ(AwaitBox(), "250 chips, 3 Lumcoins, %d more %n%x");
}

using WinPrompt = Testing::LobbyFixture;

TEST_F(WinPrompt, AsksForARatingUntilGivenAndThenForEveryFifthSocialWinToBeShared)
{
    GetPortal().With<Portal::ConfigFiles>([](Portal::ConfigFiles& files) { files.Set("FbPublishEnabled", "1"); });
    LaunchWithoutStages();
    ShowWinPrompt(true);
    EXPECT_THAT(AwaitBox(), HasSubstr("5顆星"));
    ConfirmBox();
    EXPECT_EQ(shell.Last("connectUrl").Text(0), "market://details?id=com.zov.starvellium");

    // A call with false shows nothing and does not use up a turn: the next call with true is still
    // asked as the first.
    ShowWinPrompt(false);
    EXPECT_EQ(AwaitBox(0.1), "");
    std::vector<int> asked;
    for (int win = 1; win <= 11; ++win)
    {
        ShowWinPrompt(true);
        // Eight of the eleven wins bring no box, so the wait for one is kept short.
        if (AwaitBox(0.1).empty())
            continue;
        asked.push_back(win);
        ConfirmBox();
    }
    EXPECT_THAT(asked, testing::ElementsAre(1, 6, 11));
    EXPECT_EQ(shell.Last("PublishToFacebook").Text(3), deployment.socialPageLink);
}

} // namespace
