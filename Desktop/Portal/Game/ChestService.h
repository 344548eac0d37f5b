#pragma once

#include "Desktop/Portal/Service.h"

namespace Portal
{

/// The table's timed chest. Its time runs from a player's first hand until the theme is left, and is kept for the next
/// visit.
class ChestService : public Service
{
public:
    static constexpr std::chrono::seconds WAIT{180};
    static constexpr std::uint32_t PRIZE_COINS = 100;

    explicit ChestService(Context& context);

    void OnLeaving(Session& session) override;

    /// The game learns of it when its next hand starts.
    void SetTimeLeft(AccountId account, std::chrono::seconds time);

private:
    struct Chest
    {
        std::chrono::milliseconds timeLeft = WAIT;
        /// Empty while paused.
        std::optional<std::chrono::milliseconds> countedUntil;
    };

    /// Brings a chest's time up to date.
    Chest& Count(AccountId account);
    void SendInfo(Session& session);
    void Open(Session& session);

    Context& m_context;
    std::map<AccountId, Chest> m_chests;
};

} // namespace Portal
