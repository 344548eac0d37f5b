#include "Engine/Services/NotificationCenter.h"

namespace Engine
{

NotificationCenter& NotificationCenter::instance()
{
    static auto* const center = new NotificationCenter;
    return *center;
}

Subscription NotificationCenter::observe(const std::string& name, Observer observer)
{
    auto& observers = m_observers[name];
    std::erase_if(observers, [](const std::weak_ptr<Observer>& entry) { return entry.expired(); });
    auto held = std::make_shared<Observer>(std::move(observer));
    observers.push_back(held);
    return Subscription(std::move(held));
}

void NotificationCenter::post(const std::string& name, Object* object)
{
    const auto found = m_observers.find(name);
    if (found == m_observers.end())
        return;

    const std::vector<std::weak_ptr<Observer>> observers = found->second;
    for (const std::weak_ptr<Observer>& entry : observers)
    {
        // A copy is called: holding the observer itself would keep it subscribed for the posts that it causes.
        if (const Observer observer = entry.expired() ? Observer() : *entry.lock())
            observer(object);
    }
}

} // namespace Engine
