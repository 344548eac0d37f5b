/*
 * Turns the portal's INI file into a Settings value, or into one error sentence for the user. Load
 * opens the file and hands the stream to Read, which parses it whole and passes each section to
 * the reader for its kind. Those readers start from the defaults already in the structure and
 * replace what the section names. Errors travel as exceptions up to Load, which puts the file's
 * name before them.
 */
#include "Desktop/Portal/Settings.h"

#include <boost/property_tree/ini_parser.hpp>

#include <charconv>
#include <fstream>
#include <type_traits>

namespace Portal
{
namespace
{

using Section = boost::property_tree::ptree;

// The space is part of the prefix: "account bob" leaves "bob", while a bare "account" counts as an
// unknown section.
constexpr std::string_view ACCOUNT_PREFIX = "account ";
/// A limit of none would end every link and connection at once.
constexpr std::uint32_t LEAST_LIMIT_SECONDS = 1;

/// Decimal, or hexadecimal after "0x"; `least` or more.
template <class T>
void ReadNumber(const Section& section, const std::string& key, T& value, std::type_identity_t<T> least = 0)
{
    const auto text = section.get_optional<std::string>(key);
    if (!text)
    {
        // An absent key keeps the default; a key with an empty value goes on and is refused.
        return;
    }
    const bool isHexadecimal = text->starts_with("0x");
    const char* end = text->data() + text->size();
    const auto result = std::from_chars(text->data() + (isHexadecimal ? 2 : 0), end, value, isHexadecimal ? 16 : 10);
    // The whole text must be used up, so "12s" stops at the "s" and fails, as do a sign, a bare
    // "0x" and a number too large for T: "0x100" does not fit 8 bits.
    if (result.ec != std::errc() || result.ptr != end || value < least)
    {
        throw std::runtime_error("\"" + key + "\" must be a number from " + std::to_string(least) + " to " +
                                 std::to_string(std::numeric_limits<T>::max()));
    }
}

/// Whole seconds, LEAST_LIMIT_SECONDS at least.
void ReadSeconds(const Section& section, const std::string& key, std::chrono::milliseconds& value)
{
    // Starts from the present value, so an absent key writes the same limit back: 5 minutes become
    // 300 and return as 300000 ms.
    auto seconds = static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::seconds>(value).count());
    ReadNumber(section, key, seconds, LEAST_LIMIT_SECONDS);
    value = std::chrono::seconds(seconds);
}

void ReadGeneral(const Section& section, Settings& settings)
{
    ReadNumber(section, "starting_money", settings.startingMoney);
    ReadNumber(section, "hands_for_offer", settings.handsForOffer);
    ReadNumber(section, "transform", settings.transformKey);
    // A seed of 0 differs from no seed, so the optional is filled only when the key is there.
    if (section.count("seed") != 0)
    {
        ReadNumber(section, "seed", settings.seed.emplace());
    }
    settings.artFolder = section.get("art", "");
    ReadSeconds(section, "login_limit", settings.loginLimit);
    ReadSeconds(section, "silence_limit", settings.silenceLimit);
    ReadSeconds(section, "closing_limit", settings.closingLimit);
    ReadSeconds(section, "web_limit", settings.webLimit);
}

void ReadPorts(const Section& section, Ports& ports)
{
    ReadNumber(section, "account", ports.account);
    ReadNumber(section, "login", ports.login);
    ReadNumber(section, "base", ports.base);
    ReadNumber(section, "verify", ports.verify);
    ReadNumber(section, "verify2", ports.verify2);
    ReadNumber(section, "web", ports.web);
}

AccountSettings ReadAccount(const std::string& name, const Section& section)
{
    AccountSettings account{name, section.get("password", ""), section.get("nickname", "")};
    ReadNumber(section, "money", account.money);
    ReadNumber(section, "diamonds", account.diamonds);
    return account;
}

Settings Read(std::istream& stream)
{
    Section sections;
    boost::property_tree::read_ini(stream, sections);

    Settings settings;
    for (const auto& [name, section] : sections)
    {
        if (name == "portal")
        {
            ReadGeneral(section, settings);
        }
        else if (name == "ports")
        {
            ReadPorts(section, settings.ports);
        }
        else if (name.starts_with(ACCOUNT_PREFIX))
        {
            settings.accounts.push_back(ReadAccount(name.substr(ACCOUNT_PREFIX.size()), section));
        }
        else
        {
            // A misspelt section stops the load, where skipping it would leave defaults in force
            // unnoticed.
            throw std::runtime_error("\"" + name + "\" is not a section that the portal knows");
        }
    }
    return settings;
}

} // namespace

Settings Settings::Load(const std::filesystem::path& file)
{
    const std::string start = "The portal's settings file " + file.string();
    std::ifstream stream(file);
    if (!stream)
    {
        throw std::runtime_error(start + " cannot be read.");
    }
    try
    {
        return Read(stream);
    }
    catch (const boost::property_tree::ini_parser_error& error)
    {
        // This type derives from std::runtime_error, so it must be caught first, or its line
        // number would be lost.
        throw std::runtime_error(start + " is wrong on line " + std::to_string(error.line()) + ": " + error.message() +
                                 ".");
    }
    catch (const std::runtime_error& error)
    {
        throw std::runtime_error(start + " is wrong: " + error.what() + ".");
    }
}

} // namespace Portal
