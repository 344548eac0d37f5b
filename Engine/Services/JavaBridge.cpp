/*
 * Holds the process-wide pointer to the bridge that callJava() uses, and spells signatures by
 * looking up each value's variant index in a table of type codes.
 */
#include "Engine/Services/JavaBridge.h"

#include <array>
#include <atomic>

namespace Engine
{
namespace
{

/// In the order of JavaValue's kinds.
constexpr std::array<const char*, std::variant_size_v<JavaValue>> TYPE_CODES{
    "V", "Z", "I", "J", "F", "Ljava/lang/String;", "[B"};

std::atomic<JavaBridge*> installedBridge = nullptr;

} // namespace

void JavaBridge::install(JavaBridge* bridge)
{
    installedBridge = bridge;
}

JavaBridge* JavaBridge::installed()
{
    return installedBridge;
}

std::string javaSignature(const std::vector<JavaValue>& arguments, const JavaValue& result)
{
    // A text and a byte array with a long result give "(Ljava/lang/String;[B)J".
    std::string signature = "(";
    for (const JavaValue& argument : arguments)
        signature += TYPE_CODES.at(argument.index());
    return signature + ")" + TYPE_CODES.at(result.index());
}

} // namespace Engine
