/*
 * Serves a fixed list of games as XML, offers their icons and keeps click counts in memory. Both
 * counter paths share one handler maker and differ just in the request field that is read, and
 * each answer carries the new count.
 */
#include "Desktop/Portal/Web/GameList.h"

#include "Desktop/Portal/Context.h"
#include "Desktop/Portal/Web/PictureFiles.h"
#include "Desktop/Portal/Web/WebSite.h"

namespace Portal
{
namespace
{
constexpr int ICON_SIDE = 140;

// In a raw string the quotes of the XML need no escapes, and line breaks are sent as they stand.
constexpr char LIST[] = R"(<?xml version="1.0" encoding="utf-8"?>
<CommonLobbySetting>
  <LobbyGameData>
    <Game AppId="1" GameKind="35" AppName="Starvellium" PackageName="com.zov.Starvellium" Publish="3"
          Description="Texas Hold'em under the stars · 星輝牌桌之夜，德州撲克等你來" />
    <Game AppId="2" GameKind="11" AppName="Spades 黑桃" FileName="Game_Spades" PackageName="com.zov.spades"
          Publish="3" HotNew="1" />
    <Game AppId="3" GameKind="12" AppName="Hearts 紅心" FileName="Game_Hearts" PackageName="com.zov.hearts"
          Publish="3" HotNew="2" EnablePrize="1" PrizeAmount="500" PrizeCode="00020001" />
    <Game AppId="4" GameKind="13" AppName="Gems 寶石" FileName="Game_Gems" PackageName="com.zov.gems"
          Publish="3" HotNew="0" />
    <Game AppId="5" GameKind="14" AppName="Kings HD" FileName="Game_Kings" PackageName="com.zov.kings"
          Publish="2" HotNew="0" />
    <Game AppId="6" GameKind="15" AppName="Loot 尋寶" FileName="Game_Loot" PackageName="com.zov.loot"
          Publish="3" HotNew="0" EnablePrize="1" PrizeAmount="200" />
    <Game AppId="7" GameKind="16" AppName="Cup 獎盃" FileName="Game_Cup" PackageName="com.zov.cup"
          Publish="3" HotNew="0" />
    <Game AppId="8" GameKind="17" AppName="Blitz 快棋" FileName="Game_Blitz" PackageName="com.zov.blitz"
          Publish="3" HotNew="2" />
  </LobbyGameData>
</CommonLobbySetting>
)";
} // namespace

GameList::GameList(Context& context)
{
    auto& site = context.Get<WebSite>();
    site.Route(LIST_PATH, [](const WebRequest&) { return WebReply::Xml(LIST); });
    context.Get<PictureFiles>().Offer(std::string(ICON_FOLDER) + "*", ICON_SIDE, ICON_SIDE);

    // Makes a handler for one field. The name is captured by value because the handler outlives
    // this call, and with it the parameter.
    const auto countBy = [this](const std::string& field) {
        return [this, field](const WebRequest& request) {
            // A pair seen for the first time starts at 0 and answers 1. The field's name is part
            // of the key, so toGK 1 and appid 1 are counted apart.
            return WebReply::Xml("<int>" + std::to_string(++m_clicks[{field, request.Field(field)}]) + "</int>");
        };
    };
    site.Route(COUNTER_PATH, countBy("toGK"));
    site.Route(ARCADE_COUNTER_PATH, countBy("appid"));
}

} // namespace Portal
