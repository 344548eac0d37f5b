#pragma once

#include "Desktop/Portal/Features/Contests/Contest.h"
#include "Desktop/Portal/Web/WebMessage.h"

namespace Portal
{

inline constexpr const char* RANK_PAGE_PATH = "/InGame/Games/FreePlay/Rank/index.aspx";

/// The ranking, with the prizes, of the contest whose id the field "rankid" holds; 404 if there is none.
[[nodiscard]] WebReply RankPage(const std::vector<Contest>& contests, const WebRequest& request);

} // namespace Portal
