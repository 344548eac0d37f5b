#pragma once

#include "KxMobile/Network/SocketArrayElem.h"
#include "KxMobile/Network/ZovObject.h"

namespace KxMobile
{

/// What a connector does to frames and errors that needs none of its state: where the whole frames of a buffer end,
/// the grace given to some socket errors, and the payload transform. Any thread may call; the caller guards what it
/// passes.
class CommonFunction
{
public:
    /// A tolerated error is given this much processor time, in std::clock ticks, from the first of a run.
    static constexpr std::clock_t GRACE_TICKS = 10000;

    /// Walks the frames that lie from `from` to `end` and answers where the first one starts that does not end
    /// there: null when they all do, or when `atEnd` says that the bytes are final anyway.
    [[nodiscard]] static const char* CheckBufferIsComplete(const char* from, const char* end, bool atEnd);

    /// Counts one more tolerated error of the link: ERROR_IN_GRACE until GRACE_TICKS have passed since the first
    /// one that no successful send has cleared, then CONNECTION_LOST.
    [[nodiscard]] static ZovResult ExceptionTimer(SocketArrayElem* link);

    /// Transform a whole frame's payload in place, before sending and after receiving; the header stays as it is.
    /// The transform is its own inverse, so the two are one routine under two names.
    static void Encrypt(void* frame);
    static void Decrypt(void* frame);

protected:
    CommonFunction() = default;
    ~CommonFunction() = default;
};

} // namespace KxMobile
