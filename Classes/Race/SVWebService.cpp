/*
 * Sends queries to the race service and passes each answer to the manager that keeps it. Every
 * request runs through SendRequest, which waits for the response and hands it straight to
 * OnHttpRequestCompleted. The unfilled query text travels along as the request's tag and decides
 * there which manager parses the answer.
 */
#include "Classes/Race/SVWebService.h"

#include "Engine/Services/HttpClient.h"
#include "Engine/Services/Log.h"
#include "KxMobile/Common/Config/UrlTable.h"
#include "Vaskor/Text/Sprintf.h"

namespace
{
constexpr KxMobile::PortalUrl SERVICE_URL{KxMobile::PortalUrl::Host::WEB_SERVICE,
                                          "StarvelliumService/StarvelliumService.asmx/"};
// Also serves as a tag, so the two query texts must differ. The fields are filled in the order in
// which they stand here.
constexpr char RANKING_QUERY[] = "LoadRaceScoreForAPP?accountId=%d&checkkey=%d&raceNo=%d";
constexpr char RACES_QUERY[] = "GetThemesRaceInfo?accountId=%d&checkkey=%d";
constexpr std::chrono::seconds TIMEOUT{5};
} // namespace

void SVWebService::Initialize(std::uint32_t accountId, std::uint32_t checkKey)
{
    // A filled address is the mark that Initialize has run.
    if (!m_serviceAddress.empty())
        return;
    m_accountId = accountId;
    m_checkKey = checkKey;
    m_serviceAddress = SERVICE_URL();
}

void SVWebService::RequestRankingData(int race)
{
    SendRequest(Vaskor::Sprintf(RANKING_QUERY, m_accountId, m_checkKey, race), RANKING_QUERY);
}

void SVWebService::RequestThemesRaceInfo()
{
    SendRequest(Vaskor::Sprintf(RACES_QUERY, m_accountId, m_checkKey), RACES_QUERY);
}

void SVWebService::SendRequest(const std::string& query, const std::string& tag)
{
    // Before Initialize the request is dropped without a log entry.
    if (!m_serviceAddress.empty())
        OnHttpRequestCompleted(Engine::HttpClient::instance().sendBlocking(
            {.url = m_serviceAddress + query, .tag = tag, .timeout = TIMEOUT}));
}

void SVWebService::OnHttpRequestCompleted(const Engine::HttpResponse& response)
{
    const std::string& tag = response.request.tag;
    if (!response.succeeded)
    {
        // The tag is the query before its fields were filled, so the check key stays out of the log.
        Engine::log("[Error]SVWebService Response url:%s, code:%d", (m_serviceAddress + tag).c_str(), response.code);
        return;
    }

    // A request can succeed and still bring something other than XML, or a document without
    // children. Both are logged, and the managers keep their old data.
    const auto document = KxMobile::XmlElement::Parse(response.body);
    if (!document || document->children.empty())
        Engine::log("SVWebService::OnHttpRequestCompleted ParseError : %s", "the answer is no XML document");
    else if (tag == RANKING_QUERY)
        m_rankings.ParseRankingData(document->children.front());
    else if (tag == RACES_QUERY)
        m_races.ParseData(document->children.front());
}
