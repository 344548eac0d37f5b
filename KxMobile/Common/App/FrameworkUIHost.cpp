/*
 * Answers the common UI frame's questions about message boxes by asking MsgBoxMgr, and forwards
 * its analytics events to GoogleAnalyticsCross. It keeps no state of its own, so each answer
 * reflects the message box manager at the moment of the call.
 */
#include "KxMobile/Common/App/FrameworkUIHost.h"

#include "KxMobile/Common/Facades/GoogleAnalyticsCross.h"
#include "KxMobile/Common/MsgBox/MsgBoxMgr.h"
#include "Vaskor/Singleton.h"

namespace KxMobile
{

FrameworkUIHost& FrameworkUIHost::Instance()
{
    return *Vaskor::Singleton<FrameworkUIHost>::Instance();
}

bool FrameworkUIHost::HasQueuedMessageBox() const
{
    return MsgBoxMgr::GetInstance().HaveStageMsg();
}

bool FrameworkUIHost::IsShowAllowed() const
{
    return MsgBoxMgr::GetInstance().IsReady();
}

void FrameworkUIHost::SendAnalyticsEvent(const std::string& category, const std::string& action,
                                         const std::string& label, int value)
{
    GoogleAnalyticsCross::Instance().SendEvent(category, action, label, value);
}

} // namespace KxMobile
