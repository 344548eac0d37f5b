#pragma once

#include "Kobaltrix2/Common/Table/CardData.h"

#include <span>

/// The order of a sorted hand, as a C comparator: negative when `a` goes first. High numbers first, then high suits.
[[nodiscard]] int CardCompare(CardData a, CardData b);

/// The best kind that the cards make; kickers play no part. Sorts the cards, which must all be valid.
[[nodiscard]] HandKind BestHandKind(std::span<CardData> cards);

/// The kind's Chinese name.
[[nodiscard]] const char* GetCardKindMsg(HandKind kind);
