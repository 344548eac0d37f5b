/*
 * Passes the showing of a lobby icon on to a delegate that draws the page, and reports to the base
 * class when the icon has been shown or hidden.
 */
#include "KxMobile/Lobby/Record/RecordPage.h"

#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "Vaskor/Trace.h"

namespace KxMobile
{

RecordPage::RecordPage(RecordPageDelegate* delegate) : m_delegate(delegate)
{
    Vaskor::Trace::WriteInfo("RecordPage::RecordPage()");
}

RecordPage::~RecordPage()
{
    Vaskor::Trace::WriteInfo("RecordPage::~RecordPage()");
}

void RecordPage::ShowObject()
{
    Vaskor::Trace::WriteInfo("RecordPage::ShowObject()");
    // With no delegate there would be no page to close later, so the icon reports itself hidden at
    // once.
    if (!m_delegate)
        return HideActionFinished();
    m_delegate->ShowRecordPage();
    ShowActionFinished();
}

void RecordPage::HideObject()
{
    Vaskor::Trace::WriteInfo("RecordPage::HideObject()");
    HideActionFinished();
}

std::string RecordPage::GetUIDisplayName()
{
    return MultiLanguage::Instance().IsChineseLanguage() ? "戰績" : "Record";
}

} // namespace KxMobile
