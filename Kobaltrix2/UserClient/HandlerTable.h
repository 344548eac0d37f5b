#pragma once

#include "Kobaltrix2/Common/IServiceClientForUser.h"
#include "Kobaltrix2/UserClient/CallGate.h"
#include "Vaskor/Concurrent/ConcurrentMap.h"

namespace Kx2
{

/// Command handlers by key. Any thread may call. Once Remove or Clear has returned, the handler is not running on
/// another thread and will not run again.
template <class Key>
class HandlerTable
{
public:
    /// False when the key is taken.
    bool Add(const Key& key, const CommandHandler& handler)
    {
        return m_gates.Insert(key, std::make_shared<Gate>(handler));
    }

    bool Remove(const Key& key)
    {
        std::shared_ptr<Gate> gate;
        if (!m_gates.FindAndErase(key, gate))
            return false;
        gate->Set(nullptr);
        return true;
    }

    void Clear()
    {
        for (const auto& entry : m_gates.GetSnapshot())
            Remove(entry.first);
    }

    /// False when there is no such handler.
    bool Call(const Key& key, const Command& command) const
    {
        std::shared_ptr<Gate> gate;
        return m_gates.Find(key, gate) && Deliver(*gate, command);
    }

    /// In key order.
    void CallAll(const Command& command) const
    {
        for (const auto& gate : m_gates.GetValuesSnapshot())
            Deliver(*gate, command);
    }

private:
    using Gate = CallGate<CommandHandler>;

    /// Reading moves a command's cursor, so each handler gets a copy.
    static bool Deliver(Gate& gate, const Command& command)
    {
        return gate.With([&](const CommandHandler& handler) { handler(command.Clone()); });
    }

    Vaskor::ConcurrentMap<Key, std::shared_ptr<Gate>> m_gates;
};

} // namespace Kx2
