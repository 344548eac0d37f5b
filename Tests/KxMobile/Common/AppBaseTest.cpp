#include "Desktop/Portal/Web/PaymentPages.h"
#include "KxMobile/Common/App/EventManager.h"
#include "KxMobile/Common/Hub/UserApplication.h"
#include "KxMobile/Common/MsgBox/MsgBoxMgr.h"
#include "Tests/Support/Game/GameFixture.h"

#include <gmock/gmock.h>

namespace KxMobile
{
namespace
{

struct RecordingStage : StageBase
{
    void StageBegin() override {}
    void StageEnd() override {}
    void StageProcess(float) override {}
    void SetInputShow(bool) override {}
    void KeyBackClicked() override { calls += "back;"; }
    void UpdateUserMoney() override { calls += "money;"; }
    void SetKeyBoardIsShow(bool isShown) override { calls += isShown ? "keyboard;" : "no keyboard;"; }
    void ParseEvent(const GameEvent& event) override { calls += std::to_string(event.type) + ";"; }
    void OnLeft(int slot) override { calls += "left " + std::to_string(slot) + ";"; }

    std::string calls;
};

struct PlainApp : GameAppBase
{
    void Enter(GAME_STAGE kind, StageBase* stage)
    {
        m_currentKind = kind;
        m_stage = stage;
    }

    std::string GetCommentURL() const override { return ""; }
    void GetGameConfig() override {}
    std::shared_ptr<Kx2::IUserClient> GetUserClient() const override
    {
        return UserApplication::sharedUserApplication().GetUserClient();
    }
    Engine::Ref<StageBase> CreateStage() override { return nullptr; }
};

/// The scene runs the loop of a plain application, in place of the game's.
class BaseLoop : public Testing::GameFixture
{
protected:
    void SetUp() override
    {
        LaunchWithoutStages();
        Scene().unscheduleAll();
        Scene().schedule("loop", [this](float) { app.GameBaseLoop(); });
    }

    std::string TakeCalls() { return std::exchange(stage->calls, ""); }

    Engine::Ref<RecordingStage> stage = Engine::makeRef<RecordingStage>();
    PlainApp app;
};

TEST_F(BaseLoop, HandsOutOneEventAFrameAndLobbyEventsOnlyInTheLobby)
{
    EventManager& events = EventManager::Instance();
    PressBackKey();
    app.Enter(STAGE_PLAY, stage);
    events.PushEvent({GameEvent::NEWS_BOARD_OPENED});
    Step();
    app.Enter(STAGE_LOBBY, stage);
    for (const int type : {120, 200, 118, 113, 126, 125})
        events.PushEvent({static_cast<GameEvent::Type>(type)});

    Step();
    EXPECT_EQ(TakeCalls(), "120;");
    Step(5);
    EXPECT_EQ(TakeCalls(), "back;113;125;");

    MsgBoxMgr::GetInstance().setDelayShow(true);
    events.PushEvent({GameEvent::CHANGE_STAGE, "", STAGE_PLAY});
    Step();
    EXPECT_EQ(app.GetRequestedStageKind(), STAGE_PLAY);
    EXPECT_TRUE(IsLoadingOverlayShown());
    EXPECT_FALSE(MsgBoxMgr::GetInstance().getDelayShow());

    app.NetProcess({NetNotify::LEFT, 2}, *stage);
    EXPECT_EQ(TakeCalls(), "left 2;");
}

TEST_F(BaseLoop, PrizesAddUpAndWaitForTheLobby)
{
    app.Enter(STAGE_LOGIN, stage);
    app.OnAttainTotalMoney(1, 5, "");
    app.OnAttainTotalMoney(0, 100, "Daily");
    app.OnAttainTotalMoney(0, 50, "Bonus %n");
    EXPECT_EQ(AwaitBox(0.1), "");

    app.Enter(STAGE_LOBBY, stage);
    EXPECT_THAT(AwaitBox(), testing::StartsWith("Bonus %n\nYou received 150 "));
    ConfirmBox();
    EXPECT_EQ(AwaitBox(), "You received 5 diamonds!");
    ConfirmBox();
    EXPECT_EQ(AwaitBox(0.1), "");
    EXPECT_EQ(TakeCalls(), "money;");
}

TEST_F(BaseLoop, APaymentIsAnnouncedWhileThePortalIsConnected)
{
    const auto pay = [this] {
        GetPortal().Call([](Portal::Context& context) {
            context.Get<Portal::PaymentPages>().Deliver(*context.GetAccounts().FindByName(Portal::TestPortal::ALICE),
                                                        5000);
        });
    };
    ConnectAs(Portal::TestPortal::ALICE);
    app.Enter(STAGE_LOBBY, stage);
    app.NetProcess({NetNotify::CONNECTED}, *stage);
    pay();
    EXPECT_THAT(AwaitBox(), testing::HasSubstr("You received 5000"));
    EXPECT_EQ(app.GetUserClient()->GetMoney(Kx2::CurrencyType::COIN), Portal::TestPortal::MONEY + 5000);
    ConfirmBox();

    app.NetProcess({NetNotify::DISCONNECTED}, *stage);
    pay();
    EXPECT_EQ(AwaitBox(0.5), "");
}

TEST_F(BaseLoop, NoNetworkIsSaidOnceAndOnlyOnTheLoginStage)
{
    app.Enter(STAGE_LOBBY, stage);
    ReportNetwork(false);
    EXPECT_EQ(AwaitBox(0.1), "");

    app.Enter(STAGE_LOGIN, stage);
    EXPECT_THAT(AwaitBox(), testing::HasSubstr("no network"));
    ConfirmBox();
    EXPECT_EQ(AwaitBox(0.1), "");
    EXPECT_EQ(TakeCalls(), "no keyboard;keyboard;");
}

} // namespace
} // namespace KxMobile
