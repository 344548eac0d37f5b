#pragma once

#include "Engine/Services/XmlReader.h"
#include "KxMobile/Lobby/News/NewsPageEntry.h"

namespace KxMobile
{

/// Reads the news file, and picks the pages that a player is to see. Engine thread only.
class NewsSettingParser : private Engine::XmlDelegate
{
public:
    static constexpr std::size_t MAX_PAGES = 6;

    /// Reads the web cache's file of that name in place of what was read before. False when there is none, or when it
    /// is malformed; the pages that end before the damage are kept.
    bool init(const std::string& fileName);
    /// The same, for the file's text.
    bool Parse(const std::string& document);

    /// Gives the first pages that are current, and meant for this platform and that group. False when there is none.
    bool GetNewsPageEntry(std::vector<NewsPageEntry>& pages, int userGroup) const;

    /// Reads "2014-5-1-18-30". Anything that is no such time gives MinValue.
    [[nodiscard]] static Vaskor::DateTime CreateDateTimeFromString(const std::string& text);

private:
    /// What the texts that are being read belong to.
    enum class Record
    {
        NONE,
        PAGE,
        TITLE,
        TIME,
        BUTTON
    };

    void startElement(const std::string& name, const Engine::XmlAttributes& attributes) override;
    void endElement(const std::string& name) override;
    void text(const std::string& text) override;

    void SalvagePages(const std::string& document);
    void SetPageAttribute(const std::string& name, const std::string& text);
    void SetButtonAttribute(const std::string& name, const std::string& text);
    void SetStringOrImage(const std::string& name, const std::string& text);
    void SetUserGroup(const std::string& text);

    std::vector<NewsPageEntry> m_pages;
    Record m_record = Record::NONE;
    /// Empty while no root is open.
    std::string m_rootName;
    /// Of the last start tag.
    std::string m_currentName;
    NewsPageEntry m_page;
    NewsButton m_button;
    StringOrImage m_heading;
};

} // namespace KxMobile
