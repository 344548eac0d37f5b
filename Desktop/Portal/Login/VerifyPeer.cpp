/*
 * Sends a picture of a four-digit code when the link is ready and checks the number that comes
 * back. The gatekeeper draws the code, Draw paints it, and m_code keeps it until the first check.
 * A right answer earns a ticket under the account name in the request, which the account login can
 * later compare.
 */
#include "Desktop/Portal/Login/VerifyPeer.h"

#include "Desktop/Portal/Accounts/Secrets.h"

namespace Portal
{
namespace
{

using KxMobile::HS_ENCODE_PIC;

constexpr std::size_t GLYPH_WIDTH = 5;
constexpr std::size_t GLYPH_HEIGHT = 7;
constexpr std::size_t SCALE = 2;
constexpr std::size_t MARGIN = 2;
constexpr unsigned SPECK_COUNT = 24;

/// Rows from the top; the highest of the five bits is on the left.
constexpr std::uint8_t DIGIT_GLYPHS[10][GLYPH_HEIGHT] = {
    {0b01110, 0b10001, 0b10001, 0b10001, 0b10001, 0b10001, 0b01110},
    {0b00100, 0b01100, 0b00100, 0b00100, 0b00100, 0b00100, 0b01110},
    {0b01110, 0b10001, 0b00001, 0b00010, 0b00100, 0b01000, 0b11111},
    {0b11110, 0b00001, 0b00001, 0b01110, 0b00001, 0b00001, 0b11110},
    {0b00010, 0b00110, 0b01010, 0b10010, 0b11111, 0b00010, 0b00010},
    {0b11111, 0b10000, 0b11110, 0b00001, 0b00001, 0b10001, 0b01110},
    {0b00110, 0b01000, 0b10000, 0b11110, 0b10001, 0b10001, 0b01110},
    {0b11111, 0b00001, 0b00010, 0b00100, 0b01000, 0b01000, 0b01000},
    {0b01110, 0b10001, 0b10001, 0b01110, 0b10001, 0b10001, 0b01110},
    {0b01110, 0b10001, 0b10001, 0b01111, 0b00001, 0b00010, 0b01100}};

/// One digit to a tile, each a little out of place, among a few specks.
HS_ENCODE_PIC Draw(std::int32_t code)
{
    HS_ENCODE_PIC picture;
    std::size_t tileLeft = 0;
    for (const char digit : std::to_string(code))
    {
        // A drawn digit is 10 by 14 pixels. The upper limits, TILE_WIDTH - 12 and HEIGHT - 16,
        // leave the margin of 2 on the far sides too, so a digit does not run into the next tile.
        const std::size_t left =
            tileLeft + SecretNumber(MARGIN, HS_ENCODE_PIC::TILE_WIDTH - GLYPH_WIDTH * SCALE - MARGIN);
        const std::size_t top = SecretNumber(MARGIN, HS_ENCODE_PIC::HEIGHT - GLYPH_HEIGHT * SCALE - MARGIN);
        for (std::size_t y = 0; y < GLYPH_HEIGHT * SCALE; ++y)
        {
            for (std::size_t x = 0; x < GLYPH_WIDTH * SCALE; ++x)
            {
                // Dividing by SCALE makes each glyph bit a block of 2 by 2 pixels. For x = 0 and 1
                // the shift is 4, the leftmost bit; for x = 8 and 9 it is 0, the rightmost.
                const bool isInk = DIGIT_GLYPHS[digit - '0'][y / SCALE] >> (GLYPH_WIDTH - 1 - x / SCALE) & 1;
                picture.pixels[HS_ENCODE_PIC::IndexOf(left + x, top + y)] = isInk ? HS_ENCODE_PIC::INK : 0;
            }
        }
        tileLeft += HS_ENCODE_PIC::TILE_WIDTH;
    }
    for (unsigned speck = 0; speck < SPECK_COUNT; ++speck)
    {
        // Specks may fall on a digit or on each other, so fewer than 24 may be seen.
        picture.pixels[SecretNumber(0, HS_ENCODE_PIC::SIZE - 1)] = HS_ENCODE_PIC::INK;
    }
    return picture;
}

} // namespace

VerifyPeer::VerifyPeer(Context& context, Link& link) : m_gatekeeper(context.Get<Gatekeeper>()), m_link(link) {}

KxMobile::PERMISSION_TYPE VerifyPeer::OnLogin(const KxMobile::SessionLoginRecord&, KxMobile::SessionLoginRecord&)
{
    return KxMobile::PERMISSION_TYPE::GRANTED;
}

void VerifyPeer::OnReady()
{
    m_code = m_gatekeeper.DrawVerifyCode();
    m_link.Send(Kx2::Command(KxMobile::VerifyCommand::PICTURE, Draw(*m_code)));
}

void VerifyPeer::OnCommand(const Kx2::Command& command)
{
    if (command.GetType() != KxMobile::VerifyCommand::CHECK)
    {
        return;
    }
    const auto request = command.ReadContent<KxMobile::VerifyRequest>();
    // The code is cleared by the comparison itself, right or wrong. A second check finds no code,
    // which equals no number, and is refused.
    if (std::exchange(m_code, std::nullopt) != request.code)
    {
        m_link.Send(Kx2::Command(KxMobile::VerifyCommand::REFUSAL));
        return;
    }
    KxMobile::tagHSEncodeResult result;
    result.code = 1;
    result.ticket = m_gatekeeper.IssueTicket(request.account.ToString());
    m_link.Send(Kx2::Command(KxMobile::VerifyCommand::RESULT, result));
}

} // namespace Portal
