#include "KxMobile/Network/ZovObject.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

namespace KxMobile
{

const char* ZovObject::GetClassName() const
{
    return "ZovObject";
}

int ZovObject::PrintOut(std::span<char> buffer) const
{
    if (buffer.empty())
        return 0;
    const int length = std::snprintf(buffer.data(), buffer.size(), "%s[%" PRIxPTR "]", GetClassName(),
                                     reinterpret_cast<std::uintptr_t>(this));
    return std::min(length, static_cast<int>(buffer.size()) - 1);
}

ZovResult ZovObject::Initialize(const ZovObjectInitializer* initializer)
{
    return initializer ? initializer->Initialize(*this) : ZovResult::SUCCESS;
}

ZovResult ZovObject::Finalize()
{
    return ZovResult::SUCCESS;
}

unsigned ZovObject::HashCode() const
{
    return 0;
}

} // namespace KxMobile
