#include "KxMobile/Platform/Language/MultiLanguage.h"

#include "Engine/Services/Log.h"
#include "Engine/Services/Plist.h"
#include "KxMobile/Platform/Java/ShellServices.h"
#include "KxMobile/Platform/ResourceNames/Fonts.h"
#include "Vaskor/Singleton.h"

#include <algorithm>

namespace KxMobile
{
namespace
{

using ResourceNames::TABLE_LOCALIZABLE;
using ResourceNames::TABLE_SYSTEM_INFO;

constexpr const char* CURRENCY_NAMES[] = {"晶幣", "晶币", "Lumcoins"};

const char* SuffixOf(LANGUAGE_TYPE language)
{
    switch (language)
    {
    case LANGUAGE_TRADITIONAL_CHINESE:
        return "_cht";
    case LANGUAGE_SIMPLIFIED_CHINESE:
        return "_chs";
    case LANGUAGE_ENGLISH:
        return "_en";
    default:
        return "";
    }
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

MultiLanguage& MultiLanguage::Instance()
{
    return *Vaskor::Singleton<MultiLanguage>::Instance();
}

MultiLanguage::MultiLanguage()
{
    LoadLanguagePlist(GetLocalizedPlistName(TABLE_LOCALIZABLE));
    LoadLanguagePlist(GetLocalizedPlistName(TABLE_SYSTEM_INFO));
}

LANGUAGE_TYPE MultiLanguage::GetCurrentLanguage() const
{
    const int language = Java::GetLanguageWithJava();
    if (language < 0)
        return LANGUAGE_UNKNOWN;
    if (language == LANGUAGE_TRADITIONAL_CHINESE || language == LANGUAGE_SIMPLIFIED_CHINESE)
        return static_cast<LANGUAGE_TYPE>(language);
    return LANGUAGE_ENGLISH;
}

bool MultiLanguage::IsChineseLanguage() const
{
    const LANGUAGE_TYPE language = GetCurrentLanguage();
    return language == LANGUAGE_TRADITIONAL_CHINESE || language == LANGUAGE_SIMPLIFIED_CHINESE;
}

void MultiLanguage::RefreshLanguage()
{
    if (const LANGUAGE_TYPE language = GetCurrentLanguage(); language != LANGUAGE_UNKNOWN)
        m_language = language;
}

std::string MultiLanguage::GetLocalizedPlistName(const std::string& table)
{
    RefreshLanguage();
    return table + SuffixOf(m_language) + ".plist";
}

void MultiLanguage::LoadLanguagePlist(const std::string& file)
{
    // A file that cannot be read is remembered as an empty table, so that it is not sought again every frame.
    const auto [table, isNew] = m_tables.try_emplace(file);
    if (!isNew)
        return;
    const auto dictionary = Engine::Plist::load(file);
    if (!dictionary)
        return;
    for (const Engine::Plist& entry : dictionary->items())
    {
        std::string text = entry.asString();
        ReplaceAll(text, "\\n", "\n");
        table->second.emplace(entry.key(), std::move(text));
    }
}

std::string MultiLanguage::LocalizedStringFromTable(const std::string& key, const std::string& table)
{
    const std::string file = GetLocalizedPlistName(table);
    LoadLanguagePlist(file);
    // A missing key is entered as its own text, so that it is reported once.
    const auto [text, isMissing] = m_tables.at(file).try_emplace(key, key);
    if (isMissing)
        Engine::log("Missing string %s in %s", key.c_str(), file.c_str());
    return text->second;
}

std::string MultiLanguage::LocalizedString(const std::string& key)
{
    return LocalizedStringFromTable(key, TABLE_LOCALIZABLE);
}

void MultiLanguage::TranslateCoinUnit(std::string& text)
{
    const std::string unit = LocalizedString("STRING_GAME_COIN_UNIT");
    for (const char* name : CURRENCY_NAMES)
        ReplaceAll(text, name, unit);
}

std::string MultiLanguage::GetResourceName(const std::string& name)
{
    RefreshLanguage();
    // Readers of simplified Chinese are better served by the traditional script than by English.
    const LANGUAGE_TYPE nearest = m_language == LANGUAGE_SIMPLIFIED_CHINESE ? LANGUAGE_TRADITIONAL_CHINESE : m_language;
    for (const LANGUAGE_TYPE language : {m_language, nearest, LANGUAGE_ENGLISH, LANGUAGE_TRADITIONAL_CHINESE})
    {
        if (m_resourceLanguages.contains(language))
            return GetLocalizedResourceName(name, language);
    }
    return name;
}

std::string MultiLanguage::GetLocalizedResourceName(std::string name, LANGUAGE_TYPE language)
{
    return name.insert(std::min(name.rfind('.'), name.size()), SuffixOf(language));
}

std::string SystemText(const std::string& key)
{
    return MultiLanguage::Instance().LocalizedStringFromTable(key, TABLE_SYSTEM_INFO);
}

std::string LocalizedText(const std::string& key)
{
    return MultiLanguage::Instance().LocalizedString(key);
}

std::string LocalizedPicture(const std::string& name)
{
    return MultiLanguage::Instance().GetResourceName(name);
}

} // namespace KxMobile
