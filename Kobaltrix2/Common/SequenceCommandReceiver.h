#pragma once

#include "Kobaltrix2/Common/Command.h"

#include <iterator>
#include <mutex>
#include <utility>
#include <vector>

namespace Kx2
{

/// The tail of a list that has none.
struct NoTail
{
    void WriteToStream(Vaskor::MemoryWriter&) const {}
    void ReadFromStream(Vaskor::MemoryReader&) {}
};

/// The content of one command of a list that is sent in several.
template <class Item, class Tail = NoTail>
struct SequencePart
{
    std::uint32_t id = 1; ///< The same in all parts of a list, later in each new list, and never 0.
    bool isLast = true;
    std::vector<Item> items;
    Tail tail{}; ///< On the wire in the last part only.

    void WriteToStream(Vaskor::MemoryWriter& writer) const
    {
        writer(id);
        writer(isLast);
        writer(items);
        if (isLast)
            writer(tail);
    }
};

/// Collects the parts of a list. Any thread may call.
template <class Item, class Tail = NoTail>
class SequenceCommandReceiver
{
public:
    /// Reads a SequencePart and tells whether the list is now whole. A part of an older list is ignored, and a part
    /// of a newer one starts afresh. A malformed part throws and changes nothing.
    bool Receive(const Command& command)
    {
        const std::lock_guard lock(m_mutex);
        const auto id = command.ReadContent<std::uint32_t>();
        if (m_id != 0 && id - m_id > HALF_RANGE)
            return false;

        const bool isLast = command.ReadContent<bool>();
        auto items = command.ReadContent<std::vector<Item>>();
        if (isLast)
            m_tail = command.ReadContent<Tail>();
        if (std::exchange(m_id, id) != id)
            m_items.clear();
        std::move(items.begin(), items.end(), std::back_inserter(m_items));
        return isLast;
    }

    /// Hands over what has been collected.
    void AssignTo(std::vector<Item>& list)
    {
        const std::lock_guard lock(m_mutex);
        list = std::exchange(m_items, {});
    }

    [[nodiscard]] Tail GetTail() const
    {
        const std::lock_guard lock(m_mutex);
        return m_tail;
    }

    void Reset()
    {
        const std::lock_guard lock(m_mutex);
        m_items.clear();
        m_id = 0;
    }

private:
    static constexpr std::uint32_t HALF_RANGE = 0x80000000;

    mutable std::mutex m_mutex;
    std::uint32_t m_id = 0;
    std::vector<Item> m_items;
    Tail m_tail{};
};

} // namespace Kx2
