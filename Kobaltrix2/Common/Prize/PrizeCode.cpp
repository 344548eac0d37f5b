#include "Kobaltrix2/Common/Prize/PrizeCode.h"

#include "Vaskor/Exception.h"
#include "Vaskor/Text/Lexical.h"
#include "Vaskor/Trace.h"

namespace Kx2
{

namespace
{

constexpr std::size_t GROUP_LENGTH = 4;
constexpr std::size_t CODE_LENGTH = 8;
constexpr int HEXADECIMAL = 16;
constexpr std::uint32_t ITEM_MASK = 0xFFFF;

constexpr const char* VITEM_GROUP = "0101";
constexpr const char* WEB_PRIZE_GROUP = "0004";

struct KindRule
{
    std::string_view prefix;
    PrizeKind kind;
};

/// The first rule that a code begins with gives its kind.
constexpr KindRule KIND_RULES[] = {
    {PrizeCode::LUMCOIN, PrizeKind::MONEY},
    {PrizeCode::DIAMOND, PrizeKind::DIAMOND},
    {"00020003", PrizeKind::BONUS_POINT},
    {"00020004", PrizeKind::RAINBOW_CRYSTAL},
    {VITEM_GROUP, PrizeKind::VITEM},
    {"0003", PrizeKind::GOLD},
    {"000434FF", PrizeKind::CASH},
    {"00043531", PrizeKind::CASH},
    {WEB_PRIZE_GROUP, PrizeKind::WEB_PRIZE},
    {"0005", PrizeKind::SCRATCH_CARD},
    {"0006", PrizeKind::OTHER},
};

PrizeKind KindOf(const std::string& code)
{
    for (const auto& rule : KIND_RULES)
    {
        if (code.starts_with(rule.prefix))
            return rule.kind;
    }
    return PrizeKind::NONE;
}

} // namespace

PrizeCode::PrizeCode(const std::string& text)
{
    if (!TryParse(text))
    {
        Vaskor::Trace::Fail("PrizeCode", "Invalid input string", {Vaskor::Sprintf("  input: %s", text)});
        VASKOR_THROW(Vaskor::Exception::INVALID_ARGUMENT);
    }
}

PrizeCode PrizeCode::Lumcoin()
{
    return PrizeCode(LUMCOIN);
}

PrizeCode PrizeCode::Gold()
{
    return PrizeCode("00030001");
}

PrizeCode PrizeCode::ScratchCard()
{
    return PrizeCode("00050001");
}

PrizeCode PrizeCode::Vitem(unsigned id)
{
    return PrizeCode(Vaskor::Sprintf("%s%04X", VITEM_GROUP, id));
}

PrizeCode WebPrize(unsigned id)
{
    return PrizeCode(Vaskor::Sprintf("%s%04X", WEB_PRIZE_GROUP, id));
}

bool PrizeCode::TryParse(const std::string& text)
{
    const auto number = Vaskor::Lexical::ParseInteger<std::uint32_t>(text, HEXADECIMAL);
    if (text.size() != CODE_LENGTH || !number)
        return false;
    m_group = text.substr(0, GROUP_LENGTH);
    m_item = text.substr(GROUP_LENGTH);
    m_kind = KindOf(text);
    m_vitemId = m_kind == PrizeKind::VITEM ? *number & ITEM_MASK : 0;
    m_webPrizeId = m_kind == PrizeKind::WEB_PRIZE ? *number & ITEM_MASK : 0;
    return true;
}

int PrizeCode::GetNumber() const
{
    int number = 0;
    std::from_chars(m_item.data(), m_item.data() + m_item.size(), number);
    return number;
}

} // namespace Kx2
