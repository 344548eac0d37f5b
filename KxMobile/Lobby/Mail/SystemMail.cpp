/*
 * Turns a comma-separated prize notice into a readable message. ExpandSystemMail checks the mail's
 * type, splits the text, picks a template by the first piece and lets Interleave put the other
 * pieces into its gaps. For some types it then adds the last day for claiming the prize. A text
 * that fails one of the checks comes back as it was, so ordinary mails can pass through too.
 */
#include "KxMobile/Lobby/Mail/SystemMail.h"

#include "Vaskor/Text/Lexical.h"
#include "Vaskor/Text/Sprintf.h"

namespace KxMobile
{

namespace
{

constexpr std::uint8_t FIRST_SYSTEM_TYPE = 1;
constexpr std::uint8_t LAST_SYSTEM_TYPE = 5;
constexpr std::array<std::uint8_t, 2> TYPES_WITH_DEADLINE{1, 3};
constexpr std::time_t CLAIM_SECONDS = 2'592'000; // 30 days
// The template's number and one piece for each of the two gaps that every template has.
constexpr std::size_t FEWEST_PIECES = 3;

constexpr std::string_view GAP = "%s";
constexpr std::array TEMPLATES{
    "恭喜您參加%s活動，並獲得獎項：%s，該獎項已匯入您的遊戲帳號中。\n \n( Apple Inc. 不是此活動的贊助商 )",
    "恭喜您參加%s活動，並獲得獎項：%s。\n \n( Apple Inc. 不是此活動的贊助商 )",
    "恭喜您參加%s活動，並獲得虛擬寶物%s。\n \n( Apple Inc. 不是此活動的贊助商 )",
    "恭喜您參加%s活動，並獲得獎項：%s，請速至官網「領獎中心」領取。\n \n( Apple Inc. 不是此活動的贊助商 )",
    "%s，獲得%s。\n \n( Apple Inc. 不是此活動的贊助商 )",
    "%s，獲得%s，請速至官網「領獎中心」領取。\n \n( Apple Inc. 不是此活動的贊助商 )",
};

/// Follows each stretch of the pattern, the last one too, with the next piece while there is one.
std::string Interleave(std::string_view pattern, std::span<const std::string> pieces)
{
    std::string result;
    for (std::size_t index = 0; !pattern.empty(); ++index)
    {
        const std::size_t gap = pattern.find(GAP);
        // A template that starts with a gap gives an empty first stretch, so the first piece opens
        // the result. Without a further gap this takes all the rest, and the line that shortens
        // the pattern then empties it and ends the loop.
        result += pattern.substr(0, gap);
        if (index < pieces.size())
            result += pieces[index];
        pattern.remove_prefix(gap == std::string_view::npos ? pattern.size() : gap + GAP.size());
    }
    return result;
}

} // namespace

std::string ExpandSystemMail(const MAIL_DESC_DATA& head, const std::string& text)
{
    if (head.type < FIRST_SYSTEM_TYPE || head.type > LAST_SYSTEM_TYPE)
        return text;
    auto pieces = Vaskor::Lexical::Split(text, ',');
    // A closing comma is not counted as a piece: "1,A," is left with two and is returned
    // unchanged.
    if (pieces.back().empty())
        pieces.pop_back();
    if (pieces.size() < FEWEST_PIECES)
        return text;
    // A first piece that is no number becomes 0, which the range check turns away. Numbers start
    // at 1, so "1" picks TEMPLATES[0].
    const std::size_t number = Vaskor::Lexical::ParseInteger<std::size_t>(pieces.front()).value_or(0);
    if (number < 1 || number > TEMPLATES.size())
        return text;

    std::string result = Interleave(TEMPLATES[number - 1], std::span(pieces).subspan(1));
    if (std::ranges::count(TYPES_WITH_DEADLINE, head.type) != 0)
    {
        // A notice timed on 1 March 2024 gets 2024/3/31.
        const auto deadline = Vaskor::DateTime::FromTimeT(head.time + CLAIM_SECONDS);
        result += Vaskor::Sprintf("\n領獎期限：%d/%d/%d", deadline.Year(), deadline.Month(), deadline.Day());
    }
    return result;
}

} // namespace KxMobile
