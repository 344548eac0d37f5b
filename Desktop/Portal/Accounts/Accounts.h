#pragma once

#include "Desktop/Portal/Accounts/Account.h"

#include <deque>
#include <map>
#include <string_view>

namespace Portal
{

struct Settings;

/// The portal's players, and the keys and codes that stand for them. Portal thread only.
class Accounts
{
public:
    enum class Refusal
    {
        NONE,
        INVALID,
        TAKEN
    };

    /// What a code handed to the game or a web page is good for.
    enum class Purpose
    {
        /// The encoded login with which the game opens pages such as the coin store.
        WEB,
        /// The context of a "no nickname" refusal, which lets its holder choose one.
        NICKNAME,
        /// The 64 hexadecimal digits of a social login.
        SOCIAL
    };

    explicit Accounts(const Settings& settings);

    /// Each gives null when there is no such account.
    [[nodiscard]] Account* Find(AccountId id);
    [[nodiscard]] Account* FindByName(std::string_view name);
    [[nodiscard]] Account* FindByNickname(std::string_view nickname);
    [[nodiscard]] Account* FindByCode(Purpose purpose, std::string_view code);
    [[nodiscard]] const std::deque<Account>& All() const { return m_accounts; }

    /// Makes an account without a nickname. A name is 1 to 16 letters, digits or underscores, a password 1 to 14 bytes.
    Refusal Register(const std::string& name, const std::string& password);

    /// A nickname is 1 to 12 characters, none of them a control character, and is chosen once.
    Refusal SetNickname(Account& account, const std::string& nickname, std::uint8_t zodiac);
    /// A free nickname that resembles the wanted one.
    [[nodiscard]] std::string SuggestNickname(const std::string& wanted);

    /// The account's code for a purpose: 64 random upper-case hexadecimal digits, the same each time.
    [[nodiscard]] std::string CodeOf(const Account& account, Purpose purpose);

    /// The 66 characters with which a user of the social network signs in. The first call for a user makes the account.
    [[nodiscard]] std::string SocialLoginCode(const std::string& socialUser);

    /// A fresh key with which the account can sign in without its password. Only the latest few stay good.
    [[nodiscard]] std::uint32_t IssueCheckKey(const Account& account);
    [[nodiscard]] bool HasCheckKey(const Account& account, std::uint32_t key) const;

private:
    Account& Add(const std::string& name, const std::string& password);

    std::uint32_t m_startingMoney;
    std::deque<Account> m_accounts;
    std::map<std::pair<AccountId, Purpose>, std::string> m_codes;
    std::map<std::string, AccountId> m_socialUsers;
    std::map<AccountId, std::deque<std::uint32_t>> m_checkKeys;
};

} // namespace Portal
