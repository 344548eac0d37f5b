#pragma once

#include "KxMobile/UI/Frame/CommonUIHost.h"

namespace KxMobile
{

/// Joins the common UI frame to the message boxes and to analytics: hand it to CommonUIMgr::CreateCommonUIMgr.
class FrameworkUIHost final : public CommonUIHost
{
public:
    static FrameworkUIHost& Instance();

    [[nodiscard]] bool HasQueuedMessageBox() const override;
    [[nodiscard]] bool IsShowAllowed() const override;
    void SendAnalyticsEvent(const std::string& category, const std::string& action, const std::string& label,
                            int value) override;
};

} // namespace KxMobile
