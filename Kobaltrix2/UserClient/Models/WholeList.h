#pragma once

#include "Kobaltrix2/Common/SequenceCommandReceiver.h"

#include <optional>

namespace Kx2
{

/// Feeds a receiver one part. After the last part it gives the list, and the receiver is ready for the next.
template <class Item, class Tail>
std::optional<std::vector<Item>> ReceiveWholeList(SequenceCommandReceiver<Item, Tail>& receiver, const Command& part)
{
    if (!receiver.Receive(part))
        return std::nullopt;
    std::vector<Item> list;
    receiver.AssignTo(list);
    receiver.Reset();
    return list;
}

} // namespace Kx2
