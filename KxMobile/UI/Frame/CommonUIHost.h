#pragma once

#include <string>

/// What the common UI frame needs of the application, which is built on top of it.
class CommonUIHost
{
public:
    virtual ~CommonUIHost() = default;

    [[nodiscard]] virtual bool HasQueuedMessageBox() const = 0;
    /// The message boxes' show-allowed flag.
    [[nodiscard]] virtual bool IsShowAllowed() const = 0;
    virtual void SendAnalyticsEvent(const std::string& category, const std::string& action, const std::string& label,
                                    int value) = 0;
};
