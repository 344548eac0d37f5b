#pragma once

#include "Vaskor/Concurrent/AtomicScalar.h"
#include "Vaskor/Singleton.h"

#include <string>

namespace Kx1on2
{

/// The process-wide setting of the adapters. Any thread may call.
class UserClientManager : public Vaskor::Singleton<UserClientManager, 102>
{
public:
    /// The theme to prefer when the portal lists several central servers.
    void SetCentralName(const std::string& name) { m_centralName = name; }
    [[nodiscard]] std::string GetCentralName() const { return m_centralName.Get(); }

private:
    Vaskor::AtomicScalar<std::string> m_centralName;
};

} // namespace Kx1on2
