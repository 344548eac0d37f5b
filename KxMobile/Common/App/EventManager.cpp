/*
 * Gives posters and the main loop one shared event queue.
 */
#include "KxMobile/Common/App/EventManager.h"

#include "Vaskor/Singleton.h"

namespace KxMobile
{

EventManager& EventManager::Instance()
{
    return *Vaskor::Singleton<EventManager>::Instance();
}

} // namespace KxMobile
