#include "Vaskor/Random.h"

#include "Vaskor/Exception.h"
#include "Vaskor/Singleton.h"
#include "Vaskor/TickClock.h"

#include <random>

namespace Vaskor
{
namespace
{

struct RandomManager : Singleton<RandomManager, Longevity::UTILITIES>
{
    std::mt19937 generator{TickClock::Now()};
    Mutex mutex;
};

} // namespace

unsigned GenRandomUint(unsigned min, unsigned max)
{
    VASKOR_CHECK(min <= max);
    auto* manager = RandomManager::Instance();
    const Mutex::UniqueLock lock(manager->mutex);
    return std::uniform_int_distribution<unsigned>(min, max)(manager->generator);
}

} // namespace Vaskor
