#pragma once

#include <map>
#include <set>
#include <string>

namespace KxMobile
{

/// The shell's language numbers, which run from 0 to 30. The game speaks three of them.
enum LANGUAGE_TYPE : int
{
    LANGUAGE_TRADITIONAL_CHINESE = 2,
    LANGUAGE_SIMPLIFIED_CHINESE = 3,
    LANGUAGE_ENGLISH = 8,
    LANGUAGE_UNKNOWN = 31,
};

/// Texts and picture names in the device's language. The shell is asked for the language at every look-up, so a change
/// takes effect at once. Engine thread only.
class MultiLanguage
{
public:
    static MultiLanguage& Instance();

    MultiLanguage();

    /// LANGUAGE_UNKNOWN when the shell reports none; English for any language that the game does not speak.
    [[nodiscard]] LANGUAGE_TYPE GetCurrentLanguage() const;
    [[nodiscard]] bool IsChineseLanguage() const;

    /// The text of a key, or the key itself when the table or the key is missing.
    [[nodiscard]] std::string LocalizedStringFromTable(const std::string& key, const std::string& table);
    /// From the table "Localizable".
    [[nodiscard]] std::string LocalizedString(const std::string& key);

    /// Replaces the portal currency's name, in any script, by the current language's unit.
    void TranslateCoinUnit(std::string& text);

    /// A picture's variant for the current language, or for the nearest language that has pictures.
    [[nodiscard]] std::string GetResourceName(const std::string& name);
    /// "Button.png" becomes "Button_en.png"; the name stays as it is for a language that the game does not speak.
    [[nodiscard]] static std::string GetLocalizedResourceName(std::string name, LANGUAGE_TYPE language);
    void AddResourceLanguage(LANGUAGE_TYPE language) { m_resourceLanguages.insert(language); }
    void RemoveResourceLanguage(LANGUAGE_TYPE language) { m_resourceLanguages.erase(language); }

    /// The file that holds a table in the current language.
    [[nodiscard]] std::string GetLocalizedPlistName(const std::string& table);
    /// Loads a table's file unless it is loaded. Texts are never unloaded.
    void LoadLanguagePlist(const std::string& file);

private:
    using Table = std::map<std::string, std::string>;

    void RefreshLanguage();

    LANGUAGE_TYPE m_language = LANGUAGE_ENGLISH;
    /// By file name, which also tells the language.
    std::map<std::string, Table> m_tables;
    std::set<LANGUAGE_TYPE> m_resourceLanguages{LANGUAGE_TRADITIONAL_CHINESE, LANGUAGE_ENGLISH};
};

// Shorthands for what nearly every screen asks.

/// The text of a key of the table "SystemInfo".
[[nodiscard]] std::string SystemText(const std::string& key);
/// The text of a key of the table "Localizable".
[[nodiscard]] std::string LocalizedText(const std::string& key);
/// The language variant of a picture.
[[nodiscard]] std::string LocalizedPicture(const std::string& name);

} // namespace KxMobile
