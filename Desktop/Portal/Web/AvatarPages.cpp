/*
 * Keeps one picture per account in memory and answers the game's requests about it as XML. The
 * constructor registers a handler for each operation and publishes their common address through
 * ConfigFiles. Holder turns the request's account number into an account for the handlers, and
 * Upload also checks name and login code before SetPicture stores the bytes. Pictures are held as
 * raw bytes and are hexadecimal text just on the way in or out.
 */
#include "Desktop/Portal/Web/AvatarPages.h"

#include "Desktop/Portal/Context.h"
#include "Desktop/Portal/Web/ConfigFiles.h"
#include "Desktop/Portal/Web/WebSite.h"

#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>

namespace Portal
{
namespace
{

constexpr char PNG_SIGNATURE[] = "\x89PNG\r\n\x1a\n";
constexpr char HEX_DIGITS[] = "0123456789ABCDEF";

// Two names share '2' because the digit's meaning depends on the operation that answers with it.
enum Answer : char
{
    REFUSED = '0',
    DONE = '1',
    NO_PICTURE = '2',
    BAD_CODE = '2',
    TOO_BIG = '4',
    BAD_FORMAT = '5'
};

WebReply Digit(char digit)
{
    return WebReply::Xml(std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<string>") + digit + "</string>");
}

std::string ToHex(const std::string& bytes)
{
    std::string text;
    text.reserve(2 * bytes.size());
    // Unsigned, since a negative char would index outside the digits; 0x89 becomes "89".
    for (const unsigned char byte : bytes)
    {
        text += HEX_DIGITS[byte >> 4U];
        text += HEX_DIGITS[byte & 0xFU];
    }
    return text;
}

/// Nothing unless every character is a hexadecimal digit and they pair up.
std::optional<std::string> FromHex(const std::string& text)
{
    if (text.size() % 2 != 0)
        return std::nullopt;
    std::string bytes(text.size() / 2, '\0');
    for (std::size_t index = 0; index < bytes.size(); ++index)
    {
        unsigned value = 0;
        const char* pair = text.data() + 2 * index;
        const auto [end, error] = std::from_chars(pair, pair + 2, value, 16);
        // The pair must be read to its end: "4G" stops after the 4 and is refused.
        if (error != std::errc() || end != pair + 2)
            return std::nullopt;
        bytes[index] = static_cast<char>(value);
    }
    return bytes;
}

std::string Today()
{
    // Counted in UTC, so the date can differ from the player's own.
    const auto day = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    const std::chrono::year_month_day date(day);
    std::array<char, sizeof "yyyy/mm/dd"> text{};
    std::snprintf(text.data(), text.size(), "%04d/%02u/%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text.data();
}

} // namespace

AvatarPages::AvatarPages(Context& context) : m_context(context)
{
    auto& site = context.Get<WebSite>();
    const std::string folder = std::string("/") + FOLDER;
    site.Route(folder + "ValidateUser", [this](const WebRequest& request) { return Validate(request); });
    site.Route(folder + "GetImage", [this](const WebRequest& request) { return Fetch(request); });
    site.Route(folder + "ClearImage", [this](const WebRequest& request) { return Clear(request); });
    site.Route(folder + "UploadFile", [this](const WebRequest& request) { return Upload(request); });
    context.Get<ConfigFiles>().Set("UserAvatarChangerURL", site.GetAddress() + FOLDER);
}

void AvatarPages::SetPicture(AccountId account, std::string png)
{
    // A new picture replaces the old one's mark and date as well. Size and format are checked by
    // Upload, not here.
    if (png.empty())
        m_portraits.erase(account);
    else
        m_portraits[account] = Portrait{.png = std::move(png), .isBlocked = false, .date = Today()};
}

std::string AvatarPages::PictureOf(AccountId account) const
{
    const auto found = m_portraits.find(account);
    return found == m_portraits.end() ? "" : found->second.png;
}

void AvatarPages::Block(AccountId account, bool isBlocked)
{
    if (const auto found = m_portraits.find(account); found != m_portraits.end())
        found->second.isBlocked = isBlocked;
}

Account* AvatarPages::Holder(const WebRequest& request)
{
    AccountId id = 0;
    const std::string text = request.Field("accountId");
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The number must fill the field, so "12x" names nobody. 0 is no account: Fetch takes it as
    // the request to look up by nickname.
    if (error != std::errc() || end != text.data() + text.size() || id == 0)
        return nullptr;
    Account* account = m_context.GetAccounts().Find(id);
    return account && !account->isBanned ? account : nullptr;
}

WebReply AvatarPages::Validate(const WebRequest& request)
{
    const Account* account = Holder(request);
    if (!account)
        return Digit(REFUSED);
    return Digit(m_portraits.contains(account->id) ? DONE : NO_PICTURE);
}

WebReply AvatarPages::Fetch(const WebRequest& request)
{
    const Account* account = request.Field("accountId") == "0"
                                 ? m_context.GetAccounts().FindByNickname(request.Field("nickname"))
                                 : Holder(request);
    // Stays empty for an unknown account, giving a bare DataSet; an account without a picture
    // still gets a Table, with empty fields and isBlock 0.
    std::string table;
    if (account)
    {
        const auto found = m_portraits.find(account->id);
        const bool has = found != m_portraits.end();
        table = "<Table><UserImage>" + (has ? ToHex(found->second.png) : "") + "</UserImage><isBlock>" +
                (has && found->second.isBlocked ? "1" : "0") + "</isBlock><Date>" + (has ? found->second.date : "") +
                "</Date></Table>";
    }
    return WebReply::Xml("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<DataSet>" + table + "</DataSet>");
}

WebReply AvatarPages::Clear(const WebRequest& request)
{
    const Account* account = Holder(request);
    // Clearing nothing counts as a refusal, since erase then returns 0.
    return Digit(account && m_portraits.erase(account->id) != 0 ? DONE : REFUSED);
}

WebReply AvatarPages::Upload(const WebRequest& request)
{
    Account* account = Holder(request);
    // The code must belong to the very account that the number and name give, so the pointers are
    // compared. The null test comes before the name is read from the account.
    if (request.method != "POST" || !account || request.Field("account") != account->name ||
        m_context.GetAccounts().FindByCode(Accounts::Purpose::WEB, request.Field("lcCode")) != account)
        return Digit(BAD_CODE);
    const auto found = m_portraits.find(account->id);
    if (found != m_portraits.end() && found->second.isBlocked)
        return Digit(BAD_CODE);

    const std::string& image = request.Field("image");
    // Measured before decoding, at two digits a byte: 1048576 digits make exactly the 524288 bytes
    // allowed.
    if (image.size() / 2 > MAX_PICTURE_BYTES)
        return Digit(TOO_BIG);
    std::optional<std::string> png = FromHex(image);
    // sizeof counts the closing null, which is not part of the signature, hence 8 bytes and not 9.
    // An empty text decodes to no bytes and fails here.
    if (!png || !png->starts_with(std::string_view(PNG_SIGNATURE, sizeof PNG_SIGNATURE - 1)))
        return Digit(BAD_FORMAT);
    SetPicture(account->id, std::move(*png));
    return Digit(DONE);
}

} // namespace Portal
