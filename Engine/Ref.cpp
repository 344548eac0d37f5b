#include "Engine/Ref.h"

#include <limits>

namespace Engine
{
namespace
{
/// The count of an object under destruction: Refs that its destructor makes and drops must not delete it again.
constexpr int DYING = std::numeric_limits<int>::max() / 2;
} // namespace

void Object::dropReference() const
{
    if (--m_references != 0)
        return;
    m_references = DYING;
    m_lifeToken.reset();
    delete this;
}

std::weak_ptr<void> Object::lifeToken() const
{
    if (!m_lifeToken && m_references < DYING)
        m_lifeToken = std::make_unique<std::shared_ptr<void>>(std::make_shared<char>());
    return m_lifeToken ? *m_lifeToken : std::weak_ptr<void>();
}

} // namespace Engine
