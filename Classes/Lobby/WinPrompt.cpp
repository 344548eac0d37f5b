/*
 * Chooses at most one request to show after a win. The rating comes first, and until the player
 * has agreed to it the sharing counter is neither read nor advanced.
 */
#include "Classes/Lobby/WinPrompt.h"

#include "Classes/GameApp.h"
#include "KxMobile/Common/Facades/AppCross.h"
#include "KxMobile/Common/Facades/FacebookCross.h"
#include "KxMobile/Common/MsgBox/MsgBoxMgr.h"
#include "KxMobile/Platform/Settings/DeploymentSettings.h"
#include "KxMobile/Platform/Settings/UserPreferences.h"

using namespace KxMobile;

namespace
{

constexpr char RATING_PROMPT[] = "恭喜您在牌局贏牌！請給5顆星評價分享一下喜悅吧！";
constexpr char SHARING_PROMPT[] = "趕緊和你的好朋友們分享你在「星輝牌桌之夜」贏牌賺錢的喜悅吧！";

void OnComment()
{
    // Agreeing is what counts: the flag ends the rating requests whether or not a rating follows.
    UserPreferences::Instance().SetHasCommentedApp(true);
    OpenRatingPage();
}

void OnFbPublish()
{
    FacebookCross::Instance().FacebookPublish(DeploymentSettings::Current().socialPageLink);
}

} // namespace

void OpenRatingPage()
{
    AppCross::Instance().QueryCommentApp(theApp().GetCommentURL());
}

void ShowWinPrompt(bool isSocialAccount)
{
    UserPreferences& preferences = UserPreferences::Instance();
    MsgBoxMgr& boxes = MsgBoxMgr::GetInstance();
    if (!preferences.GetHasCommentedApp())
        return boxes.RequestMsgBox(MsgBoxKind::CONFIRM_CANCEL, RATING_PROMPT, nullptr, OnComment);
    if (!isSocialAccount || !FacebookCross::Instance().IsFacebookEnabled())
        return;

    const int wins = preferences.GetKeyAndInteger(UserPreferences::FB_PUBLISH_COUNTER);
    const int period = FacebookCross::Instance().GetFacebookCount();
    // The counter holds the earlier wins, so a period of 5 asks at the first, sixth and eleventh.
    // A period of 0 asks just at the first, and the test keeps it out of the division.
    if (wins == 0 || (period > 0 && wins % period == 0))
        boxes.RequestMsgBox(MsgBoxKind::CONFIRM_CANCEL, SHARING_PROMPT, nullptr, OnFbPublish);
    preferences.SetKeyAndInteger(UserPreferences::FB_PUBLISH_COUNTER, wins + 1);
}
