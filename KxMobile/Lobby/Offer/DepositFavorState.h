#pragma once

#include "Vaskor/Singleton.h"

#include <atomic>

namespace KxMobile
{

/// Remembers, from one visit of the lobby to the next, whether the running offer has opened by itself yet.
/// Any thread may call.
class DepositFavorState : public Vaskor::Singleton<DepositFavorState>
{
public:
    void OnOfferStarted() { m_isAutoShowPending = !m_isActive.exchange(true); }
    void OnOfferEnded()
    {
        if (!m_isActive.exchange(false))
            m_isAutoShowPending = false;
    }

    [[nodiscard]] bool IsAutoShowPending() const { return m_isAutoShowPending; }
    /// Tells whether it was pending.
    bool TakeAutoShow() { return m_isAutoShowPending.exchange(false); }

private:
    std::atomic<bool> m_isActive{false};
    std::atomic<bool> m_isAutoShowPending{false};
};

} // namespace KxMobile
