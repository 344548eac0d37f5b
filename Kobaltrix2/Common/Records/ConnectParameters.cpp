#include "Kobaltrix2/Common/Records/ConnectParameters.h"

namespace Kx2
{

JsonValue UserClientKey::ToJson() const
{
    JsonValue json;
    json.SetUint("gk", gameKind);
    json.SetInt("uct", static_cast<std::int32_t>(userClientType));
    json.SetUint("vr", version);
    return json;
}

} // namespace Kx2
