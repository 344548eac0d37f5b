#pragma once

#include "Classes/Race/RankingDataMgr.h"
#include "Classes/Race/ThemesRaceInfoMgr.h"

namespace Engine
{
struct HttpResponse;
}

/// The portal's race web service. A request blocks the engine thread, for five seconds at most, and its answer is in
/// the managers when it returns; one that fails is logged and changes nothing.
class SVWebService
{
public:
    /// Only the first call counts, and nothing is sent before it.
    void Initialize(std::uint32_t accountId, std::uint32_t checkKey);

    void RequestRankingData(int race);
    void RequestThemesRaceInfo();

    [[nodiscard]] const RankingDataMgr& GetRankingDataMgr() const { return m_rankings; }
    [[nodiscard]] const ThemesRaceInfoMgr& GetThemesRaceInfoMgr() const { return m_races; }

private:
    void SendRequest(const std::string& query, const std::string& tag);
    void OnHttpRequestCompleted(const Engine::HttpResponse& response);

    RankingDataMgr m_rankings;
    ThemesRaceInfoMgr m_races;
    std::uint32_t m_accountId = 0;
    std::uint32_t m_checkKey = 0;
    /// Empty until Initialize.
    std::string m_serviceAddress;
};
