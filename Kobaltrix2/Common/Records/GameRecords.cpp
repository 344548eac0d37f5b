#include "Kobaltrix2/Common/Records/GameRecords.h"

#include "Vaskor/Text/Sprintf.h"

namespace Kx2
{

std::string ReleaseVersion::ToString() const
{
    constexpr std::array REGIONS{"??", "TW", "HK", "CN"};
    constexpr std::array STAGES{"000", "010", "020", "030"};
    return Vaskor::Sprintf("%s-%03u-%s", stage < STAGES.size() ? STAGES[stage] : "???", number,
                           REGIONS[region < REGIONS.size() ? region : 0]);
}

} // namespace Kx2
