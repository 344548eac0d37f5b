#pragma once

#include <array>
#include <string>

namespace Art
{
enum class Language
{
    EN,
    CHT,
    CHS
};

inline constexpr std::array LANGUAGES{Language::EN, Language::CHT, Language::CHS};

/// What the game puts before a file's extension to choose a language.
constexpr const char* Suffix(Language language)
{
    return language == Language::EN ? "_en" : language == Language::CHT ? "_cht" : "_chs";
}

/// A text in English, traditional Chinese and simplified Chinese, or one text for all three.
class Words
{
public:
    Words(const char* all) : Words(all, all, all) {}
    Words(const std::string& all) : Words(all, all, all) {}
    Words(std::string en, std::string cht, std::string chs) : m_texts{std::move(en), std::move(cht), std::move(chs)} {}

    [[nodiscard]] const std::string& In(Language language) const { return m_texts.at(static_cast<size_t>(language)); }

private:
    std::array<std::string, LANGUAGES.size()> m_texts;
};

/// Numbered("Card_%02d.png", 7) is "Card_07.png".
std::string Numbered(const char* pattern, int number);
} // namespace Art
