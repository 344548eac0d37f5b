/*
 * Opens a contest's ranking page from the lobby and closes it again. The page has two halves, a
 * RankWeb node in the scene and the shell's web view, and both must come and go together. While it
 * is up, message boxes are held back.
 */
#include "KxMobile/Lobby/Contest/RankWeb.h"

#include "Desktop/Portal/Features/Contests/ContestService.h"
#include "KxMobile/Common/MsgBox/MsgBoxMgr.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "Tests/Support/Game/GameFixture.h"
#include "Vaskor/Text/TextEncoding.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace
{

class ContestPage : public Testing::GameFixture
{
protected:
    void OpenContests()
    {
        Tap(FindPicture(KxMobile::LocalizedPicture("LobbyButton3Normal.png")));
        StepSeconds(0.6);
    }

    [[nodiscard]] bool IsPageShown() { return Find<RankWeb>() != nullptr && shell.GetWebView().isShown; }
};

TEST_F(ContestPage, ALobbyRowOpensItsRankingWhichItsCrossCloses)
{
    const auto contest = GetPortal().With<Portal::ContestService>([](Portal::ContestService& service) {
        auto& contests = service.GetContests();
        // A single contest is left, so the one info button found in the lobby must be its own. The
        // changes precede EnterLobby, and a copy is returned for use after the portal call has
        // ended.
        contests.resize(1);
        contests.front().entrants.front().player.nickname = L"Orion";
        return contests.front();
    });
    EnterLobby();
    OpenContests();
    Tap(FindPicture("ContestInfo_Normal.png"));
    ASSERT_TRUE(StepUntil([this] { return IsPageShown(); }, 2));

    EXPECT_THAT(shell.GetWebView().address, testing::EndsWith("rankid=" + std::to_string(contest.rankingId)));
    EXPECT_TRUE(FindText(Vaskor::NarrowString(contest.info.name)));
    EXPECT_THAT(shell.LoadPage(), HasSubstr(">Orion<"));
    EXPECT_TRUE(KxMobile::MsgBoxMgr::GetInstance().getDelayShow()) << "boxes wait while the page is up";

    Tap(FindPicture("News_Close_Normal.png"));
    ASSERT_TRUE(StepUntil([this] { return !shell.GetWebView().isShown && !Find<RankWeb>(); }, 2));
    EXPECT_FALSE(KxMobile::MsgBoxMgr::GetInstance().getDelayShow());
    EXPECT_TRUE(FindPicture("ContestInfo_Normal.png")) << "back on the list of contests";
}

} // namespace
