#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace Kx2
{

/// Every portal link carries frames: an 8-bit type, a 16-bit little-endian payload length, and the payload.
constexpr std::size_t FRAME_HEADER_SIZE = 3;
constexpr std::size_t MAX_PAYLOAD_SIZE = 2560;
constexpr std::size_t MAX_FRAME_SIZE = FRAME_HEADER_SIZE + MAX_PAYLOAD_SIZE;

/// The frame types that run the link itself. All others belong to the server at its far end.
namespace LinkControl
{
enum : std::uint8_t
{
    LOGIN = 1, ///< Both ways: a SessionLoginRecord.
    PULSE = 2, ///< To the server: the client's clock, 32 bits. The server echoes each pulse once.
    READY = 4, ///< To the server: the SessionLoginRecord again.
    CLOSE = 4, ///< From the server: a SessionLoginRecord, after which the client closes.
};
} // namespace LinkControl

constexpr std::uint8_t DEFAULT_TRANSFORM_CONSTANT = 0x5A;

/// The constant used by this process's client links. Set it before connecting; any thread may read it.
void SetTransformConstant(std::uint8_t constant);
[[nodiscard]] std::uint8_t GetTransformConstant();

/// Turns each payload byte b into (constant + type - b) mod 256, which is its own inverse.
/// This is part of the wire format. It keeps nothing secret.
void TransformPayload(std::uint8_t constant, std::uint8_t type, std::span<char> payload);

/// Both take the first of FRAME_HEADER_SIZE bytes.
void WriteFrameHeader(char* header, std::uint8_t type, std::uint16_t payloadLength);
[[nodiscard]] std::uint16_t PayloadLength(const char* header);

} // namespace Kx2
