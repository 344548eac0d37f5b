#pragma once

#include "Desktop/Portal/Service.h"
#include "Kobaltrix2/UserClient/Models/Emotion/EmotionRecords.h"

namespace Portal
{

/// The table's emoticons: it lists the sets, sells them, serves their files, and relays a face to everyone at the
/// table.
class EmoticonService : public Service
{
public:
    static constexpr std::uint8_t FREE_ROLE = 1;
    static constexpr std::uint8_t PAID_ROLE = 2;
    static constexpr std::uint8_t EARNED_ROLE = 3;
    static constexpr std::int32_t PRICE = 500;

    enum class Refusal : std::uint8_t
    {
        UNKNOWN = 1,
        NOT_OWNED = 2,
        TOO_POOR = 3
    };

    explicit EmoticonService(Context& context);

    /// Going all in and winning earns a set.
    void OnHandFinished(const HandReport& report) override;

    /// A change shows when the game next asks.
    [[nodiscard]] std::vector<Kx2::NewRoleData>& GetRoles() { return m_roles; }
    /// Gives an account a set for as long as the set is valid, and sends its new list of paid sets.
    void Give(AccountId account, std::uint8_t roleId);

private:
    void Handle(Session& session, const Kx2::Command& command);
    void Relay(Session& sender, Kx2::EmotionCommand type, const Kx2::EmotionToSomeone& request);
    void Sell(Session& session, std::uint8_t roleId);
    void SendPaidRoles(Session& session);
    [[nodiscard]] const Kx2::NewRoleData* FindRole(std::uint8_t roleId) const;
    [[nodiscard]] bool Owns(AccountId account, const Kx2::NewRoleData& role);

    Context& m_context;
    std::vector<Kx2::NewRoleData> m_roles;
    std::map<AccountId, std::vector<Kx2::RolePaidInfo>> m_paid;
};

} // namespace Portal
