#pragma once

#include "Desktop/Portal/Service.h"

namespace Portal
{

class Context;

/// Serves the news file with its pictures, the page that it links to, and the two pages of the news board.
class NewsPages : public Service
{
public:
    static constexpr const char* FOLDER = "/rd2/Apple/com.zov.starvellium/News/";
    static constexpr const char* FILE_PATH = "/rd2/Apple/com.zov.starvellium/News/StarvelliumMobileNewsSetting.xml";
    static constexpr const char* ARTICLE_PATH = "/Games/Mobile/FreePlay/InGame/news/index.aspx";
    static constexpr const char* ADVERTISEMENT_PATH = "/Games/Mobile/FreePlay/InGame/AD/index.aspx";

    explicit NewsPages(Context& context);
};

} // namespace Portal
