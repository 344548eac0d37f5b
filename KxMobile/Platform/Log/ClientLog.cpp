#include "KxMobile/Platform/Log/ClientLog.h"

#include "KxMobile/Platform/Log/MobileClientListener.h"

namespace KxMobile
{
namespace
{

// Deleted by Stop, not at exit: the trace outlives this file's objects.
MobileClientListener* listener = nullptr;

} // namespace

void ClientLog::Start()
{
    if (listener)
        return;
    listener = new MobileClientListener;
    Vaskor::Trace::AddListener(listener, Vaskor::Trace::Level::VERBOSE);
}

void ClientLog::Stop()
{
    if (!listener)
        return;
    Vaskor::Trace::RemoveListener(listener);
    delete listener;
    listener = nullptr;
}

} // namespace KxMobile
