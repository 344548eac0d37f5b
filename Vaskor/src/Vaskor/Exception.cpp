#include "Vaskor/Exception.h"

#include "Vaskor/Singleton.h"
#include "Vaskor/Text/Sprintf.h"

#include <utility>

namespace Vaskor
{
namespace
{

struct ExceptionManager : Singleton<ExceptionManager, Longevity::EXCEPTIONS>
{
    Exception::CreateHook createHook = nullptr;
    Mutex mutex;
};

} // namespace

Exception::Exception(unsigned line, const char* file, const char* function, std::string message)
    : m_line(line), m_file(file), m_function(function), m_message(std::move(message)),
      m_what(Sprintf("File: %s, Line: %d, What: %s", m_file, m_line, m_message))
{
    if (auto* manager = ExceptionManager::Instance())
    {
        const Mutex::UniqueLock lock(manager->mutex);
        if (manager->createHook)
            manager->createHook(*this);
    }
}

Exception::CreateHook Exception::SetCreateHook(CreateHook hook)
{
    auto* manager = ExceptionManager::Instance();
    const Mutex::UniqueLock lock(manager->mutex);
    return std::exchange(manager->createHook, hook);
}

} // namespace Vaskor
