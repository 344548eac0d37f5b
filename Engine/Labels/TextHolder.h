#pragma once

#include <string>

namespace Engine
{

/// What every kind of label has: a UTF-8 text.
class TextHolder
{
public:
    virtual ~TextHolder() = default;

    virtual void setString(const std::string& text) = 0;
    [[nodiscard]] virtual const std::string& getString() const = 0;
};

enum class TextAlignment
{
    LEFT = 0,
    CENTER = 1,
    RIGHT = 2
};
enum class VerticalAlignment
{
    TOP = 0,
    CENTER = 1,
    BOTTOM = 2
};

} // namespace Engine
