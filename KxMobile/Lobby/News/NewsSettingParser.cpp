/*
 * Turns the news file into pages and filters them for a player. The XML reader calls startElement,
 * text and endElement in document order; m_record tells which record a text belongs to, and
 * m_currentName which field of it. Values gather in m_page, m_button and m_heading, and each end
 * tag moves the finished record into its owner and empties it for the next. A malformed document
 * is read again page by page. GetNewsPageEntry then copies out what matches the time, the group
 * and the platform.
 */
#include "KxMobile/Lobby/News/NewsSettingParser.h"

#include "Engine/Services/Files.h"
#include "Engine/Services/Log.h"
#include "KxMobile/Common/Facades/DeviceCross.h"
#include "Vaskor/Text/Lexical.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <utility>

namespace KxMobile
{
namespace
{
using Vaskor::DateTime;
using Vaskor::Lexical::Split;

constexpr char ORIGIN[] = "the news file";
constexpr std::size_t DATE_FIELDS = 5;
constexpr int LAST_HOUR = 23;
constexpr int LAST_MINUTE = 59;

/// 0 when the text does not begin with a number.
std::int32_t LeadingNumber(const std::string& text)
{
    using Limits = std::numeric_limits<std::int32_t>;
    // A long may be wider than 32 bits, so the result is clamped before the cast: "9999999999"
    // gives 2147483647. "12abc" gives 12.
    return static_cast<std::int32_t>(
        std::clamp<long>(std::strtol(text.c_str(), nullptr, 10), Limits::min(), Limits::max()));
}

/// Tabs and line breaks stay.
std::string WithoutOuterBlanks(const std::string& text)
{
    // In "  a b " the first other character is at 2 and the last at 4, so three characters are
    // kept. A text of blanks alone has neither, and is answered before the subtraction.
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

/// Only what a line break ends is a line.
void SetDescriptionLines(NewsPageEntry& page)
{
    page.lines = Split(page.description, '\n');
    // Drops the piece after the last line break: "a\nb\n" and "a\nb\nc" both leave a and b. It
    // relies on Split giving at least one piece.
    page.lines.pop_back();
    std::erase(page.lines, "");
}

bool IsInShowGroup(const NewsPageEntry& page, int group)
{
    // A page for groups 3 and 7 is shown to a player of group 7 or 0, but not of 5. A page without
    // groups is for everyone.
    return page.groups.empty() || group == NewsPageEntry::ANY_GROUP || page.groups.contains(NewsPageEntry::ANY_GROUP) ||
           page.groups.contains(group);
}

bool IsPlatform(const NewsPageEntry& page)
{
    return page.platform == NewsPageEntry::ANY_PLATFORM || page.platform == NewsPageEntry::ANDROID_PLATFORM;
}

bool IsAddButton(NewsButton::Type type)
{
    // Buttons of unknown types are kept, and their press only closes the panel.
    return type != NewsButton::Type::LAUNCH_IOS_APP;
}
} // namespace

bool NewsSettingParser::init(const std::string& fileName)
{
    // Cleared before the file is looked for, so a missing file leaves no pages rather than the old
    // ones.
    m_pages.clear();
    std::string path;
    return DeviceCross::Instance().CheckFileIsExist(fileName, path) && Parse(Engine::Files::read(path).value_or(""));
}

bool NewsSettingParser::Parse(const std::string& document)
{
    m_pages.clear();
    // Texts are ignored until a page opens.
    m_record = Record::NONE;
    if (Engine::XmlReader::parse(document, *this, ORIGIN))
        return true;
    SalvagePages(document);
    return false;
}

// The reader reports nothing of a malformed document, so it is given the pages one at a time, up to the damage.
void NewsSettingParser::SalvagePages(const std::string& document)
{
    const std::string endTag = "</page>";
    for (std::size_t from = 0, end = 0; (end = document.find(endTag, from)) != std::string::npos;)
    {
        const std::size_t begin = document.rfind("<page", end);
        // A start tag before from belongs to a page already read, so this end tag has none of its
        // own and the salvage stops.
        if (begin == std::string::npos || begin < from)
            return;
        from = end + endTag.size();
        // The page needs a root around it. As the root itself its end tag would only clear
        // m_rootName in endElement, and the page would not be stored.
        if (!Engine::XmlReader::parse("<news>" + document.substr(begin, from - begin) + "</news>", *this, ORIGIN))
            return;
    }
}

bool NewsSettingParser::GetNewsPageEntry(std::vector<NewsPageEntry>& pages, int userGroup) const
{
    pages.clear();
    // Read once, so that all pages are judged at the same moment.
    const DateTime now = DateTime::Now();
    for (const NewsPageEntry& page : m_pages)
    {
        // Both ends are included. A start date that could not be read is MinValue and so has
        // already passed, while such an end date hides the page.
        const bool isCurrent = page.startDate <= now && now <= page.endDate;
        // Pages are taken in the file's order, and a seventh match is dropped.
        if (isCurrent && pages.size() < MAX_PAGES && IsInShowGroup(page, userGroup) && IsPlatform(page))
            pages.push_back(page);
    }
    return !pages.empty();
}

DateTime NewsSettingParser::CreateDateTimeFromString(const std::string& text)
{
    const std::vector<std::string> fields = Split(text, '-');
    // Further fields are ignored, but with fewer the indexes below would run past the end.
    if (fields.size() < DATE_FIELDS)
        return DateTime::MinValue();

    try
    {
        const int hour = LeadingNumber(fields[3]);
        const int minute = LeadingNumber(fields[4]);
        // Thrown to share the handling of a date that DateTime itself rejects. Neither number can
        // be negative, since the minus sign is the separator.
        if (hour > LAST_HOUR || minute > LAST_MINUTE)
            throw std::out_of_range("No such time of day");
        return {LeadingNumber(fields[0]), LeadingNumber(fields[1]), LeadingNumber(fields[2]), hour, minute};
    }
    catch (const std::out_of_range&)
    {
        Engine::log("News DateTime Error");
        return DateTime::MinValue();
    }
}

void NewsSettingParser::startElement(const std::string& name, const Engine::XmlAttributes& /*attributes*/)
{
    m_currentName = name;
    if (m_rootName.empty())
        m_rootName = name;

    // Other tags leave the record as it is, which is how "type" within a button is told from
    // "type" of the page.
    if (name == "page")
        m_record = Record::PAGE;
    else if (name == "title")
        m_record = Record::TITLE;
    else if (name == "time")
        m_record = Record::TIME;
    else if (name == "btn")
        m_record = Record::BUTTON;
}

void NewsSettingParser::endElement(const std::string& name)
{
    // Compared first, so an element named like the root is taken for the root's end. Emptying the
    // name makes the parser ready for another document.
    if (name == m_rootName)
    {
        m_rootName.clear();
    }
    else if (name == "page")
    {
        m_pages.push_back(m_page);
        m_page.Reset();
        m_record = Record::NONE;
    }
    else if (name == "btn")
    {
        // The button is emptied below even if it is not added, or its fields would leak into the
        // next one.
        if (IsAddButton(m_button.type))
            m_page.buttons.push_back(m_button);
        m_button = {};
        // Texts after the button belong to the page again.
        m_record = Record::PAGE;
    }
    else if (name == "title" || name == "time")
    {
        (name == "title" ? m_page.title : m_page.time) = m_heading;
        // Title and time share this one buffer, so a title left in it would reappear in a time
        // without a text.
        m_heading.Reset();
        m_record = Record::PAGE;
    }
}

void NewsSettingParser::text(const std::string& text)
{
    if (m_rootName.empty())
        return;

    const std::string value = WithoutOuterBlanks(text);
    switch (m_record)
    {
    case Record::NONE:
        return;
    case Record::PAGE:
        return SetPageAttribute(m_currentName, value);
    case Record::BUTTON:
        return SetButtonAttribute(m_currentName, value);
    case Record::TITLE:
    case Record::TIME:
        return SetStringOrImage(m_currentName, value);
    }
}

void NewsSettingParser::SetPageAttribute(const std::string& name, const std::string& text)
{
    // An empty text reads as 0, which is not TEXT_PAGE and so makes a page with one large picture.
    // An empty platform is skipped below, and keeps the number it had.
    if (name == "type")
        m_page.type = LeadingNumber(text);
    else if (name == "labelName")
        m_page.labelName = text;
    else if (name == "labelIcon")
        m_page.labelIcon = text;
    else if (name == "fileName")
        m_page.fileName = text;
    else if (name == "startDate")
        m_page.startDate = CreateDateTimeFromString(text);
    else if (name == "endDate")
        m_page.endDate = CreateDateTimeFromString(text);
    else if (name == "userGroup")
        SetUserGroup(text);
    else if (name == "platform" && !text.empty())
        m_page.platform = LeadingNumber(text);
    else if (name == "description")
    {
        m_page.description = text;
        SetDescriptionLines(m_page);
    }
}

void NewsSettingParser::SetButtonAttribute(const std::string& name, const std::string& text)
{
    // The casts accept any number. An unknown colour later yields no button, and an unknown type
    // yields one without an action.
    if (name == "type")
        m_button.type = static_cast<NewsButton::Type>(LeadingNumber(text));
    else if (name == "color")
        m_button.color = static_cast<NewsButton::Color>(LeadingNumber(text));
    else if (name == "name")
        m_button.name = text;
    else if (name == "data")
        m_button.data = text;
}

void NewsSettingParser::SetStringOrImage(const std::string& name, const std::string& text)
{
    m_heading.isImage = name == "fileName";
    // A blank text must not wipe a value that has already been read.
    if (!text.empty())
        m_heading.value = text;
}

void NewsSettingParser::SetUserGroup(const std::string& text)
{
    m_page.groups.clear();
    for (const std::string& piece : Split(text, ','))
    {
        // "3,x, 7" keeps only 3, because the blank before the 7 is no digit either. If no piece is
        // left, the set is empty and the page is for every group.
        if (piece.empty() || piece.find_first_not_of("0123456789") != std::string::npos)
            continue;
        // Digits alone may still exceed 32 bits, and then the piece is logged and left out.
        if (const auto group = Vaskor::Lexical::ParseInteger<std::int32_t>(piece))
            m_page.groups.insert(*group);
        else
            Engine::log("Parse Error.");
    }
}

} // namespace KxMobile
