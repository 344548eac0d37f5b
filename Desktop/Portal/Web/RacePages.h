#pragma once

#include "Desktop/Portal/Context.h"
#include "Desktop/Portal/Service.h"
#include "Desktop/Portal/Web/WebMessage.h"

namespace Portal
{

/// The race web service. Each theme has one race, numbered as the theme is, in which every hand won scores a point.
class RacePages : public Service
{
public:
    explicit RacePages(Context& context);

    void OnHandFinished(const HandReport& report) override;

private:
    /// Null unless the request carries one of the account's check keys.
    [[nodiscard]] const Account* Authenticate(const WebRequest& request) const;
    [[nodiscard]] WebReply ListRaces(const WebRequest& request) const;
    [[nodiscard]] WebReply ListScores(const WebRequest& request);

    Context& m_context;
    /// By race, then by nickname.
    std::map<std::uint32_t, std::map<std::string, int>> m_points;
};

} // namespace Portal
