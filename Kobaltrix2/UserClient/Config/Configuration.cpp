/*
 * Holds the built-in settings as a constant table in a singleton and finds a section by comparing
 * names in order. The table does not change after construction, so GetSection can hand out
 * references without a lock.
 */
#include "Kobaltrix2/UserClient/Config/Configuration.h"

#include "Kobaltrix2/Common/Wire/LoginProtocol.h"
#include "Vaskor/Exception.h"
#include "Vaskor/Singleton.h"
#include "Vaskor/Trace.h"

#include <vector>

namespace Kx2
{
namespace
{

constexpr unsigned LONGEVITY = 100;

struct ConfigManager
{
    // The U suffix decides the stored type: 30U can be read with GetUintValue, while a plain 30
    // would be held as signed and make that getter throw.
    const std::vector<ConfigSection> sections{
        {"BaseTransceiver",
         {{"DisabledFlowControl", false},
          {"ConnectTimeout", 10000U},
          {"NumSocketBuffers", 30U},
          {"NumReceivePackets", 1U}}},
        {"KxLoginTransceiver", {{"NumSocketBuffers", 2U}, {"ConnectTimeout", 10000U}}},
        {"LoginTransceiver",
         {{"BaseId", TransferRequest::ANY_BASE}, {"NumSocketBuffers", 2U}, {"ConnectTimeout", 10000U}}},
        {"UserClient", {{"SocketPollingInterval", 1U}, {"DisableKeepAlive", false}, {"QuietDisconnectTrace", false}}},
    };
};

} // namespace

const ConfigSection& Configuration::GetSection(const std::string& name)
{
    for (const ConfigSection& section : Vaskor::Singleton<ConfigManager, LONGEVITY>::GetInstance()->sections)
    {
        if (Vaskor::CainString(name.c_str()) == section.GetName().c_str())
            return section;
    }
    Vaskor::Trace::Fail(__func__, "Section not found", {Vaskor::Sprintf("  sectionName: %s", name)});
    VASKOR_THROW(Vaskor::Exception::INVALID_OPERATION);
}

} // namespace Kx2
