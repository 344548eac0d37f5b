#pragma once

#include "Vaskor/DateTime.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace KxMobile
{

/// One button of a news page. The file may give any number for its type and its colour.
struct NewsButton
{
    enum class Type : std::int32_t
    {
        NO_ACTION = 0,
        DEPOSIT = 1,
        BOX_MISSION = 2,
        PRIZE_ACTIVITY = 3,
        WEB = 4,
        CONTEST_DETAIL = 5,
        LAUNCH_ANDROID_APP = 6,
        LAUNCH_IOS_APP = 7
    };

    enum class Color : std::int32_t
    {
        GREEN = 1,
        PINK = 2,
        RED = 3
    };

    Type type = Type::NO_ACTION;
    Color color = Color::GREEN;
    std::string name;
    /// The address of a web page, or the package of an app.
    std::string data;
};

/// A text, or the file name of a picture.
struct StringOrImage
{
    void Reset() { *this = {}; }

    bool isImage = false;
    std::string value;
};

/// One page of the news.
struct NewsPageEntry
{
    /// A small picture beside the lines. A page of any other type is one large picture.
    static constexpr std::int32_t TEXT_PAGE = 1;
    static constexpr std::int32_t ANY_PLATFORM = 0;
    static constexpr std::int32_t ANDROID_PLATFORM = 1;
    /// As a page's group it stands for every player, and as a player's for every page.
    static constexpr std::int32_t ANY_GROUP = 0;

    void Reset() { *this = {}; }

    std::int32_t type = TEXT_PAGE;
    std::int32_t platform = ANY_PLATFORM;
    std::string labelName;
    std::string labelIcon;
    Vaskor::DateTime startDate;
    /// A page without one is never shown.
    Vaskor::DateTime endDate;
    std::string description;
    std::string fileName;
    std::vector<std::string> lines;
    std::set<std::int32_t> groups;
    StringOrImage title;
    StringOrImage time;
    std::vector<NewsButton> buttons;
};

} // namespace KxMobile
