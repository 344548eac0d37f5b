#include "Vaskor/ExceptionCatcher.h"

#include "Vaskor/Exception.h"
#include "Vaskor/Trace.h"

#include <boost/thread/exceptions.hpp>

namespace Vaskor
{

void ExceptionCatcherBase::OnCatch()
{
    m_failed = true;
    try
    {
        throw;
    }
    catch (const boost::thread_interrupted&)
    {
        throw;
    }
    catch (const Exception& exception)
    {
        OnCatchVaskorException(exception);
    }
    catch (const std::exception& exception)
    {
        OnCatchStdException(exception);
    }
    catch (...)
    {
        OnCatchUnknown();
    }
}

void ExceptionCatcherBase::OnCatchVaskorException(const Exception& exception)
{
    const Mutex::UniqueLock lock(Trace::GetMutex());
    Trace::Write(Trace::Level::ERROR, "\nERROR: Catch an Vaskor Exception");
    Trace::WriteInfo("  file: %s, line: %u", exception.GetFile(), exception.GetLine());
    Trace::WriteInfo("  function: %s", exception.GetFunction());
    Trace::WriteInfo("  what: %s", exception.GetMessage());
}

void ExceptionCatcherBase::OnCatchStdException(const std::exception& exception)
{
    const Mutex::UniqueLock lock(Trace::GetMutex());
    Trace::Write(Trace::Level::ERROR, "\nERROR: Catch a std::exception");
    Trace::WriteInfo("  what: %s", exception.what());
}

void ExceptionCatcherBase::OnCatchUnknown()
{
    Trace::Write(Trace::Level::ERROR, "\nERROR: Catch an unknown exception");
}

} // namespace Vaskor
