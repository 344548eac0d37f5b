// Reads generated text as the XML answers and files of the portal's web side are read: the document, the news file,
// the list of other games, and the races with their rankings.

#include "Classes/Race/RankingDataMgr.h"
#include "Classes/Race/ThemesRaceInfoMgr.h"
#include "Engine/Services/Log.h"
#include "KxMobile/Common/Config/XmlElement.h"
#include "KxMobile/Common/Config/XmlParserHandler.h"
#include "KxMobile/Lobby/News/NewsSettingParser.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    Engine::setLogSink([](const std::string& /*line*/) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string document(reinterpret_cast<const char*>(data), size);

    if (const auto answer = KxMobile::XmlElement::Parse(document))
    {
        ThemesRaceInfoMgr races;
        races.ParseData(*answer);
        for (const SingleRaceInfo& race : races.GetRaces())
            (void)races.GetWebLink(race.raceId);
        RankingDataMgr rankings;
        rankings.ParseRankingData(*answer);
    }

    KxMobile::NewsSettingParser news;
    (void)news.Parse(document);
    std::vector<KxMobile::NewsPageEntry> pages;
    for (const int group : {0, 1, 2})
        (void)news.GetNewsPageEntry(pages, group);
    (void)KxMobile::NewsSettingParser::CreateDateTimeFromString(document);

    KxMobile::XmlParserHandler::Instance().ParseLobbyGameConfig(document);
    return 0;
}
