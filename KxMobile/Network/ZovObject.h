#pragma once

#include <span>

namespace KxMobile
{

/// What the operations of the network objects answer.
enum class ZovResult
{
    SUCCESS = 2,
    FAILURE = 3,         ///< Also "nothing there": no whole frame yet, or the end of the stream.
    WOULD_BLOCK = 4,     ///< Nothing to do now.
    NO_SOCKET = 5,       ///< The socket could not be created.
    SOCKET_ERROR = 7,    ///< A socket error of no other class.
    FLOW_CONTROL = 8,    ///< Sending is held back until the next window.
    ERROR_IN_GRACE = 10, ///< A socket error that may still pass.
    CONNECTION_LOST = 11,
    PEER_CLOSED = 12, ///< No frame is left and no more will come.
};

class ZovObject;

class ZovObjectInitializer
{
public:
    virtual ~ZovObjectInitializer() = default;
    virtual ZovResult Initialize(ZovObject& object) const = 0;
};

/// Base of the network objects: a class name, a printable identity, and a life in two steps.
class ZovObject
{
public:
    virtual ~ZovObject() = default;

    [[nodiscard]] virtual const char* GetClassName() const;
    /// Writes "Class[address]", cut to the buffer, and returns the number of characters written.
    virtual int PrintOut(std::span<char> buffer) const;
    virtual ZovResult Initialize(const ZovObjectInitializer* initializer = nullptr);
    virtual ZovResult Finalize();
    [[nodiscard]] virtual unsigned HashCode() const;
};

} // namespace KxMobile
