#pragma once

#include <cstdint>

/// Tells the player what the chips at the table have been changed back into, unless `chips` is worth less than one unit
/// of money.
void ShowPayBackMessage(std::uint32_t chips);
