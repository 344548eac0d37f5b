/*
 * Serves the news file, the article it links to and an advertisement page that has a title and no
 * body. The text is fixed; just the article's address is filled in, from the site's own address,
 * when the file is asked for. The pictures are left to PictureFiles, which is told their folder
 * and size.
 */
#include "Desktop/Portal/Web/NewsPages.h"

#include "Desktop/Portal/Context.h"
#include "Desktop/Portal/Web/Page.h"
#include "Desktop/Portal/Web/PictureFiles.h"
#include "Desktop/Portal/Web/WebSite.h"
#include "Vaskor/Text/FillTemplate.h"

namespace Portal
{
namespace
{
constexpr int PICTURE_WIDTH = 400;
constexpr int PICTURE_HEIGHT = 240;

/// The request does not tell the player's language, so the news speaks two. The field takes the article's address.
constexpr char NEWS_FILE[] = R"(<?xml version="1.0" encoding="utf-8"?>
<news>
  <page>
    <type>1</type><labelName>Hello 歡迎</labelName><labelIcon>Star</labelIcon>
    <endDate>2099-12-31-23-59</endDate><fileName>News_Welcome.png</fileName>
    <title>Welcome to Starvellium</title><time>歡迎光臨星輝牌桌之夜</time>
    <description>
Pick a room and take a seat.
The best five cards win.
選個房間，馬上入座。
最好的五張牌贏得彩池。
    </description>
    <btn><type>0</type><color>1</color><name>Play 開始</name></btn>
    <btn><type>4</type><color>2</color><name>More 詳情</name><data>%s</data></btn>
  </page>
  <page>
    <type>1</type><labelName>Gifts 好禮</labelName><labelIcon>Gift</labelIcon>
    <endDate>2099-12-31-23-59</endDate><fileName>News_Gifts.png</fileName>
    <title>Chests and prizes</title><time>寶箱任務與贈獎活動</time>
    <description>
Finish missions as you play,
and open a chest of coins.
邊玩邊完成任務，
開啟寶箱領取獎勵。
    </description>
    <btn><type>2</type><color>1</color><name>Chests 寶箱</name></btn>
    <btn><type>3</type><color>2</color><name>Prizes 贈獎</name></btn>
  </page>
  <page>
    <type>2</type><labelName>Coins 儲值</labelName><labelIcon>Coin</labelIcon>
    <endDate>2099-12-31-23-59</endDate><fileName>News_Coins.png</fileName>
    <btn><type>1</type><color>3</color><name>Store 儲值</name></btn>
  </page>
</news>
)";
} // namespace

NewsPages::NewsPages(Context& context)
{
    auto& site = context.Get<WebSite>();
    context.Get<PictureFiles>().Offer(std::string(FOLDER) + "*", PICTURE_WIDTH, PICTURE_HEIGHT);
    // The capture stays good after this constructor returns, since it refers to the WebSite itself
    // and not to the local name.
    site.Route(FILE_PATH, [&site](const WebRequest&) {
        // The path's leading slash is dropped because the address already ends in one; joining
        // them whole would double it.
        return WebReply::Xml(Vaskor::FillTemplate(NEWS_FILE, site.GetAddress() + std::string(ARTICLE_PATH).substr(1)));
    });
    site.Route(ARTICLE_PATH, [](const WebRequest&) {
        return Page("News", "<p>The tables are open day and night, and there is always someone to play with.</p>"
                            "<p>牌桌全天開放，隨時都有對手等著你。</p>");
    });
    site.Route(ADVERTISEMENT_PATH, [](const WebRequest&) { return Page("Starvellium", ""); });
}

} // namespace Portal
