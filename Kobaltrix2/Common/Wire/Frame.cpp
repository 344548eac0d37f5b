/*
 * Transforms payload bytes with a key made from a constant and the frame type, and handles the
 * header byte by byte, so that the host's byte order does not matter.
 */
#include "Kobaltrix2/Common/Wire/Frame.h"

#include <atomic>

namespace Kx2
{
namespace
{
std::atomic<std::uint8_t> transformConstant = DEFAULT_TRANSFORM_CONSTANT;
}

void SetTransformConstant(std::uint8_t constant)
{
    transformConstant = constant;
}

std::uint8_t GetTransformConstant()
{
    return transformConstant;
}

void TransformPayload(std::uint8_t constant, std::uint8_t type, std::span<char> payload)
{
    // The sum wraps at 8 bits: constant 0x5A and type 0xB0 give key 0x0A, which turns 0x0B into
    // 0xFF and 0xFF back into 0x0B.
    const auto key = static_cast<std::uint8_t>(constant + type);
    for (char& byte : payload)
        byte = static_cast<char>(key - static_cast<std::uint8_t>(byte));
}

void WriteFrameHeader(char* header, std::uint8_t type, std::uint16_t payloadLength)
{
    header[0] = static_cast<char>(type);
    header[1] = static_cast<char>(payloadLength & 0xFF);
    header[2] = static_cast<char>(payloadLength >> 8);
}

std::uint16_t PayloadLength(const char* header)
{
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(header[1]) | static_cast<std::uint8_t>(header[2]) << 8);
}

} // namespace Kx2
