#pragma once

#include "Kobaltrix2/Common/Command.h"
#include "Kobaltrix2/Common/Json/JsonValue.h"

namespace Kx2
{

/// A command whose whole content is one JSON text.
class JsonCommand : public Command
{
public:
    /// Throws when the text does not fit a command.
    template <CommandTypeValue Type>
    explicit JsonCommand(Type type, const JsonValue& value = JsonValue::EmptyObject()) : Command(type, value)
    {
    }

    /// As received.
    explicit JsonCommand(Command command) : Command(std::move(command)) {}
};

} // namespace Kx2
