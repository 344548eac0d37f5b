#pragma once

#include "Kobaltrix2/Common/Wire/AccountLogin.h"

// The verification server shows a picture of a number and answers the right number with a ticket for the login.

namespace KxMobile
{

namespace VerifyCommand
{
enum : std::uint8_t
{
    CHECK = 11,   ///< To the server: VerifyRequest.
    PICTURE = 11, ///< From the server, unasked: HS_ENCODE_PIC.
    RESULT = 12,  ///< From the server: tagHSEncodeResult.
    REFUSAL = 13, ///< From the server: the number was wrong.
};
} // namespace VerifyCommand

struct VerifyRequest
{
    static constexpr std::size_t SIZE = 24;
    static constexpr std::size_t MIN_SIZE = SIZE;

    Vaskor::FixedString<20> account;
    std::int32_t code = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(account, code);
    }
};

/// A picture of one-byte pixels, stored as four tiles of 16 columns, the right-most tile first.
struct HS_ENCODE_PIC
{
    static constexpr std::size_t WIDTH = 64;
    static constexpr std::size_t HEIGHT = 24;
    static constexpr std::size_t TILE_WIDTH = 16;
    static constexpr std::size_t SIZE = WIDTH * HEIGHT;
    static constexpr std::size_t MIN_SIZE = SIZE;
    static constexpr std::uint8_t INK = 255; ///< Any other value is background.

    /// Where the pixel of column x, counted from the left, and row y, from the top, lies in `pixels`.
    [[nodiscard]] static constexpr std::size_t IndexOf(std::size_t x, std::size_t y)
    {
        const std::size_t tile = (WIDTH - 1 - x) / TILE_WIDTH;
        return (tile * HEIGHT + y) * TILE_WIDTH + x % TILE_WIDTH;
    }

    std::array<std::uint8_t, SIZE> pixels{};

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(pixels);
    }
};

struct tagHSEncodeResult
{
    static constexpr std::size_t SIZE = 76;
    static constexpr std::size_t MIN_SIZE = 75;

    std::uint8_t code = 0;
    std::array<char, 3> unused{};
    std::uint32_t checkKey = 0;
    VerifyTicket ticket{};
    std::uint8_t padding = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(code, unused, checkKey, ticket, padding);
    }
};

} // namespace KxMobile
