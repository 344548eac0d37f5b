#include "KxMobile/Platform/Java/ViewKey.h"

#include <atomic>

namespace KxMobile::Java
{

ViewKey NewViewKey()
{
    static std::atomic<ViewKey> last{0};
    return ++last;
}

} // namespace KxMobile::Java
