/*
 * Follows one showing of the news board from its queueing with the UI manager to its closing, and
 * checks on which stored days a board is due. The board's steps are called by hand, and its
 * effects are read from the shell's web view and from the shared event queue, which is emptied at
 * each look.
 */
#include "KxMobile/Common/App/EventManager.h"
#include "KxMobile/Common/App/FrameworkUIHost.h"
#include "KxMobile/Common/MsgBox/MsgBoxMgr.h"
#include "KxMobile/Lobby/News/DayNumber.h"
#include "KxMobile/Lobby/News/KxBoard.h"
#include "KxMobile/Platform/Settings/UserPreferences.h"
#include "KxMobile/UI/Frame/CommonUIMgr.h"
#include "Tests/Support/Game/GameFixture.h"

using namespace KxMobile;

namespace
{
using NewsBoard = Testing::GameFixture;

// Empties the queue, so each call returns only what was posted since the last one. Comparing the
// whole list also catches an event posted twice.
std::vector<GameEvent::Type> TakeEvents()
{
    std::vector<GameEvent::Type> types;
    for (GameEvent event; EventManager::Instance().GetEvent(event);)
        types.push_back(event.type);
    return types;
}

TEST_F(NewsBoard, ShowsItsPagesOnceAndHoldsBoxesBackUntilItIsClosed)
{
    LaunchWithoutStages();
    CommonUIMgr* manager = Show(CommonUIMgr::CreateCommonUIMgr(FrameworkUIHost::Instance()));
    KxBoard* board = Show(Engine::makeRef<KxBoard>());
    board->AttachBoard();
    manager->AddObjectToMgr(board);
    EXPECT_NE(shell.LoadPage().find("The tables are open"), std::string::npos);

    board->Show();
    manager->Process();
    // A repeated request must not open the board twice. The web view stays hidden until
    // MainProcess runs, and its second run must post no further event.
    board->ShowBoard();
    EXPECT_FALSE(shell.GetWebView().isShown);
    board->MainProcess(0);
    board->MainProcess(0);
    EXPECT_EQ(TakeEvents(), std::vector{GameEvent::NEWS_BOARD_OPENED});
    EXPECT_TRUE(shell.GetWebView().isShown);
    EXPECT_EQ(shell.GetWebView().area, Engine::Rect(204, 238, 552, 318));

    // The box is requested while the board is open and has to wait. It appears after the closing
    // without being asked for again.
    MsgBoxMgr::GetInstance().RequestMsgBox(MsgBoxKind::CONFIRM, "Later");
    StepSeconds(0.2);
    EXPECT_FALSE(Box());
    SaveScreenshot("news-board");

    Tap(FindPicture("News_Close_Normal.png"));
    board->MainProcess(0);
    EXPECT_EQ(TakeEvents(), std::vector{GameEvent::NEWS_BOARD_CLOSED});
    EXPECT_FALSE(shell.GetWebView().isShown || board->isVisible() || manager->IsObjectShow());
    EXPECT_EQ(AwaitBox(), "Later");
}

TEST_F(NewsBoard, IsDueOnceADay)
{
    LaunchWithoutStages();
    const std::string key = "KxBoardTodayFristLogin_android";
    const std::string today = std::to_string(DayNumber::Today());
    for (const auto& [stored, isDue] : std::map<std::string, bool>{
             {"", true}, {"never", true}, {"20140501", true}, {today, false}, {"29990101", false}})
    {
        UserPreferences::Instance().SetKeyAndValue(key, stored);
        // The question itself stores today's number, so a second call on the same day would answer
        // false. Text that is no number counts as due, while a later day such as 29990101 does
        // not, and is overwritten with today all the same.
        EXPECT_EQ(KxBoard::IsTodayFristBoard(), isDue) << stored;
        EXPECT_EQ(UserPreferences::Instance().GetKeyAndValue(key), today);
    }
}
} // namespace
