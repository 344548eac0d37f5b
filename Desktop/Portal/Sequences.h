#pragma once

#include "Kobaltrix2/Common/SequenceCommandReceiver.h"

namespace Portal
{

/// Cuts lists into the commands of a sequence. Each list gets an id later than the one before.
class Sequences
{
public:
    template <class Type, class Item, class Tail = Kx2::NoTail>
    [[nodiscard]] std::vector<Kx2::Command> Split(Type type, const std::vector<Item>& items, const Tail& tail = {})
    {
        std::vector<Kx2::Command> commands;
        Kx2::SequencePart<Item, Tail> part{.id = ++m_lastId, .isLast = false, .items = {}, .tail = tail};
        std::size_t bytes = 0;
        for (const Item& item : items)
        {
            const std::size_t size = Vaskor::Encode(item).size();
            if (!part.items.empty() && bytes + size > ITEM_BYTES_PER_PART)
            {
                commands.emplace_back(type, part);
                part.items.clear();
                bytes = 0;
            }
            part.items.push_back(item);
            bytes += size;
        }
        part.isLast = true;
        commands.emplace_back(type, part);
        return commands;
    }

private:
    /// Leaves room in a command for the tail and the layers around it.
    static constexpr std::size_t ITEM_BYTES_PER_PART = 1024;

    std::uint32_t m_lastId = 0;
};

} // namespace Portal
