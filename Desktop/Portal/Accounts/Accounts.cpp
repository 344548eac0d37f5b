/*
 * Keeps the portal's players in memory, along with the codes and check keys issued to them.
 * Players come from the settings, from Register or from the first login of a social user, and each
 * way ends in Add, which assigns the id. The nickname is chosen afterwards, once. Codes and keys
 * are stored under the account's id, so they rely on accounts staying in place, and nothing here
 * removes one.
 */
#include "Desktop/Portal/Accounts/Accounts.h"

#include "Desktop/Portal/Accounts/Secrets.h"
#include "Desktop/Portal/Settings.h"
#include "Vaskor/Text/Utf8.h"

#include <algorithm>
#include <limits>

namespace Portal
{
namespace
{

constexpr AccountId FIRST_ID = 1001;
constexpr std::size_t LONGEST_NAME = 16;
constexpr std::size_t LONGEST_PASSWORD = 14;
constexpr std::size_t LONGEST_NICKNAME = 12;
constexpr std::uint8_t ZODIAC_COUNT = 12;
constexpr std::size_t CODE_DIGITS = 64;
constexpr std::size_t KEPT_CHECK_KEYS = 16;
constexpr const char* SOCIAL_LOGIN_TYPE = "09";

bool IsName(const std::string& name)
{
    // The unsigned char matters: isalnum is undefined for negative values, which bytes beyond
    // ASCII can have as plain char.
    return !name.empty() && name.size() <= LONGEST_NAME &&
           std::ranges::all_of(name, [](unsigned char each) { return std::isalnum(each) || each == '_'; });
}

bool IsNickname(const std::string& nickname)
{
    const std::u32string characters = Vaskor::Utf8::Decode(nickname);
    // Counts characters, not bytes, so twelve Chinese characters pass although they take 36 bytes.
    // A nickname of nothing but spaces does not.
    return characters.find_first_not_of(U' ') != std::u32string::npos && characters.size() <= LONGEST_NICKNAME &&
           std::ranges::none_of(characters, [](char32_t each) {
               return each < U' ' || each == U'\x7f' || each == Vaskor::Utf8::REPLACEMENT;
           });
}

template <class Value>
Account* FindWith(std::deque<Account>& accounts, Value Account::*field, const auto& value)
{
    // Searches from the oldest account on. The pointer outlasts later additions, because a deque
    // does not move its elements when it grows at the end.
    const auto found = std::find_if(accounts.begin(), accounts.end(), [&](auto& each) { return each.*field == value; });
    return found == accounts.end() ? nullptr : &*found;
}

} // namespace

Accounts::Accounts(const Settings& settings) : m_startingMoney(settings.startingMoney)
{
    for (const AccountSettings& entry : settings.accounts)
    {
        // Register appends the account, so back() is the new one; the order of the tests ensures
        // it is read only after that has succeeded.
        if (Register(entry.name, entry.password) != Refusal::NONE ||
            (!entry.nickname.empty() && SetNickname(m_accounts.back(), entry.nickname, 0) != Refusal::NONE))
        {
            throw std::runtime_error("The portal's account \"" + entry.name +
                                     "\" needs a name of up to 16 letters and digits, a password of 1 to 14 bytes, "
                                     "and a nickname of up to 12 characters that no other has.");
        }
        // Replaces the starting money that Add has given.
        m_accounts.back().money = entry.money;
        m_accounts.back().diamonds = entry.diamonds;
    }
}

Account* Accounts::Find(AccountId id)
{
    return FindWith(m_accounts, &Account::id, id);
}

Account* Accounts::FindByName(std::string_view name)
{
    return FindWith(m_accounts, &Account::name, name);
}

Account* Accounts::FindByNickname(std::string_view nickname)
{
    // Accounts without a nickname hold an empty one, so an empty search would find the first of
    // them.
    return nickname.empty() ? nullptr : FindWith(m_accounts, &Account::nickname, nickname);
}

Account* Accounts::FindByCode(Purpose purpose, std::string_view code)
{
    for (const auto& [owner, issued] : m_codes)
    {
        // The purpose must match too, so a code issued for one purpose finds nobody under another.
        if (owner.second == purpose && issued == code)
        {
            return Find(owner.first);
        }
    }
    return nullptr;
}

Accounts::Refusal Accounts::Register(const std::string& name, const std::string& password)
{
    if (!IsName(name) || password.empty() || password.size() > LONGEST_PASSWORD)
    {
        return Refusal::INVALID;
    }
    // The comparison is exact, so "Ann" and "ann" are two different names.
    if (FindByName(name) != nullptr)
    {
        return Refusal::TAKEN;
    }
    Add(name, password);
    return Refusal::NONE;
}

Accounts::Refusal Accounts::SetNickname(Account& account, const std::string& nickname, std::uint8_t zodiac)
{
    // A second choice is refused as INVALID, and a refusal leaves the account unchanged.
    if (!account.nickname.empty() || !IsNickname(nickname) || zodiac >= ZODIAC_COUNT)
    {
        return Refusal::INVALID;
    }
    if (FindByNickname(nickname) != nullptr)
    {
        return Refusal::TAKEN;
    }
    account.nickname = nickname;
    account.zodiac = zodiac;
    return Refusal::NONE;
}

std::string Accounts::SuggestNickname(const std::string& wanted)
{
    const std::string stem = IsNickname(Vaskor::Utf8::Left(wanted, LONGEST_NICKNAME)) ? wanted : "Player";
    for (unsigned number = 1;; ++number)
    {
        const std::string ending = std::to_string(number);
        // Shortens the stem to make room for the number: a stem of twelve characters loses one for
        // 1 to 9 and two from 10 on.
        std::string nickname = Vaskor::Utf8::Left(stem, LONGEST_NICKNAME - ending.size()) + ending;
        if (FindByNickname(nickname) == nullptr)
        {
            return nickname;
        }
    }
}

std::string Accounts::CodeOf(const Account& account, Purpose purpose)
{
    // An existing code is kept, so the same account and purpose give the same code each time; the
    // freshly made digits are then dropped.
    return m_codes.try_emplace({account.id, purpose}, SecretDigits(CODE_DIGITS)).first->second;
}

std::string Accounts::SocialLoginCode(const std::string& socialUser)
{
    if (!m_socialUsers.contains(socialUser))
    {
        // No registered name has a full stop.
        Account& account = Add("social." + std::to_string(m_socialUsers.size() + 1), SecretDigits(LONGEST_PASSWORD));
        account.isSocial = true;
        m_socialUsers[socialUser] = account.id;
    }
    // The stored code lacks the login type in front, so FindByCode must be given the text after
    // it. Find cannot fail here, since the account was added above or on an earlier login.
    return SOCIAL_LOGIN_TYPE + CodeOf(*Find(m_socialUsers[socialUser]), Purpose::SOCIAL);
}

std::uint32_t Accounts::IssueCheckKey(const Account& account)
{
    std::deque<std::uint32_t>& keys = m_checkKeys[account.id];
    // The seventeenth key pushes out the first, so an old key stops working after 16 newer ones.
    if (keys.size() == KEPT_CHECK_KEYS)
    {
        keys.pop_front();
    }
    // The game keeps the key as signed decimal text, and takes 0 for none.
    return keys.emplace_back(SecretNumber(1, std::numeric_limits<std::int32_t>::max()));
}

bool Accounts::HasCheckKey(const Account& account, std::uint32_t key) const
{
    // Uses find because the index operator would insert an empty entry and is not available in a
    // const method.
    const auto keys = m_checkKeys.find(account.id);
    return keys != m_checkKeys.end() && std::ranges::count(keys->second, key) != 0;
}

Account& Accounts::Add(const std::string& name, const std::string& password)
{
    // Counts up from 1001, so the third account gets 1003. Removing an account would make ids
    // repeat.
    const AccountId id = FIRST_ID + static_cast<AccountId>(m_accounts.size());
    // The empty nickname marks it as not yet chosen, which SetNickname checks. Fields after the
    // money keep their defaults.
    return m_accounts.emplace_back(Account{id, name, password, "", m_startingMoney});
}

} // namespace Portal
