#pragma once

#include <string>

namespace Kx2
{

/// The phone's store, which a higher layer reaches through the shell. Called on the engine thread.
class IPurchaseStore
{
public:
    virtual ~IPurchaseStore() = default;

    /// The login code that goes with the next purchase. Never log it.
    virtual void SetUserLC(const std::string& code) = 0;
    virtual void SendRequestPurchase(const std::string& productId) = 0;
};

} // namespace Kx2
