#pragma once

#include "Engine/Services/Subscription.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Engine
{

class Object;

/// Named notifications between nodes that do not know each other. Engine thread only.
class NotificationCenter
{
public:
    using Observer = std::function<void(Object* object)>;

    static NotificationCenter& instance();

    Subscription observe(const std::string& name, Observer observer);

    /// Calls the name's observers, oldest first, before it returns. An observer may post, observe and unsubscribe: one
    /// added meanwhile waits for the next post, and one removed meanwhile is not called.
    void post(const std::string& name, Object* object = nullptr);

private:
    std::map<std::string, std::vector<std::weak_ptr<Observer>>> m_observers;
};

} // namespace Engine
