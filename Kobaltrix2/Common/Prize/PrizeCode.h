#pragma once

#include <cstdint>
#include <string>

namespace Kx2
{

enum class PrizeKind : std::uint32_t
{
    NONE = 0,
    VITEM = 1,
    MONEY = 2,
    GOLD = 3,
    WEB_PRIZE = 4,
    SCRATCH_CARD = 5,
    DIAMOND = 6,
    BONUS_POINT = 7,
    RAINBOW_CRYSTAL = 8,
    OTHER = 9,
    CASH = 10
};

/// What kind of thing a prize is: eight hexadecimal characters, four for the group and four for the item.
class PrizeCode
{
public:
    static constexpr const char* LUMCOIN = "00020001";
    static constexpr const char* DIAMOND = "00020002";

    /// "00000000", of no kind.
    PrizeCode() = default;
    /// Throws Vaskor::Exception if the text is no code.
    explicit PrizeCode(const std::string& text);

    static PrizeCode Lumcoin();
    static PrizeCode Gold();
    static PrizeCode ScratchCard();
    static PrizeCode Vitem(unsigned id);

    /// False, changing nothing, if the text is no code. An unknown group is a code, of no kind.
    bool TryParse(const std::string& text);

    [[nodiscard]] std::string ToString() const { return m_group + m_item; }
    /// The item's leading decimal digits.
    [[nodiscard]] int GetNumber() const;
    [[nodiscard]] PrizeKind GetKind() const { return m_kind; }
    [[nodiscard]] std::uint32_t GetVitemId() const { return m_vitemId; }
    [[nodiscard]] std::uint32_t GetWebPrizeId() const { return m_webPrizeId; }

    [[nodiscard]] bool IsVitem() const { return m_kind == PrizeKind::VITEM; }
    [[nodiscard]] bool IsMoney() const { return m_kind == PrizeKind::MONEY; }
    [[nodiscard]] bool IsGold() const { return m_kind == PrizeKind::GOLD; }
    [[nodiscard]] bool IsWebPrize() const { return m_kind == PrizeKind::WEB_PRIZE || IsCash(); }
    [[nodiscard]] bool IsScratchCard() const { return m_kind == PrizeKind::SCRATCH_CARD; }
    [[nodiscard]] bool IsDiamond() const { return m_kind == PrizeKind::DIAMOND; }
    [[nodiscard]] bool IsBonusPoint() const { return m_kind == PrizeKind::BONUS_POINT; }
    [[nodiscard]] bool IsRainbowCrystal() const { return m_kind == PrizeKind::RAINBOW_CRYSTAL; }
    [[nodiscard]] bool IsCash() const { return m_kind == PrizeKind::CASH; }

private:
    std::string m_group = "0000";
    std::string m_item = "0000";
    std::uint32_t m_vitemId = 0;
    PrizeKind m_kind = PrizeKind::NONE;
    std::uint32_t m_webPrizeId = 0;
};

/// The code of a prize that is handed out on the portal's web site.
PrizeCode WebPrize(unsigned id);

} // namespace Kx2
