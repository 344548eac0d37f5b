#pragma once

#include "Classes/Lobby/ThemeList.h"
#include "Kobaltrix2/UserClient/Models/PassMessage/PassMessageRecords.h"

using ContestList = std::vector<Kx2::PreRankingInfo>;

/// The two contests, at most, that the lobby shows: of those in listed rooms, the ones that the portal saw running
/// first.
[[nodiscard]] ContestList SelectContests(ContestList contests, const ThemeList& themes);
[[nodiscard]] bool IsContestRunning(const Kx2::PreRankingInfo& contest, Vaskor::DateTime now);
[[nodiscard]] std::string GetAwardDesc(const std::vector<Kx2::ExAwardData>& awards);
/// A few lines on the contest that is running or, failing that, on the one that starts first.
[[nodiscard]] std::string GetContestSummary(const ContestList& contests, Vaskor::DateTime now);
/// Of the contest's ranking page on the portal's web site.
[[nodiscard]] std::string GetContestRankAddress(const Kx2::PreRankingInfo& contest);
