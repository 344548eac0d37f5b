/*
 * Fetches the coin and diamond price lists and builds the address of the payment page. A list
 * request is advanced by Process, and its reply is read back from the preferences, parsed into
 * m_lists and announced through m_callback. Buying takes two steps: RequestShowPayWeb stores the
 * product and asks the user client for a code, then GetPayWebURL joins that code with the stored
 * product. Each kind of goods has its own request and list.
 */
#include "KxMobile/Lobby/DepositStore/DepositModelAndroid.h"

#include "Engine/Services/Log.h"
#include "KxMobile/Platform/Java/UrlConnect.h"
#include "KxMobile/Platform/Settings/DeploymentSettings.h"
#include "KxMobile/Platform/Settings/UserPreferences.h"
#include "Vaskor/Text/Escape.h"
#include "Vaskor/Text/Sprintf.h"

#include <boost/property_tree/xml_parser.hpp>

#include <iostream>
#include <sstream>

namespace KxMobile
{
namespace
{

using boost::property_tree::ptree;
using Kx2::PrizeKind;
using Vaskor::PercentEncode;

constexpr char CURRENCY[] = "TWD";
constexpr int PLATFORM = 1;
constexpr char MASKED_CODE[] = "***";

/// How the portal's shop knows one kind of goods.
struct Goods
{
    const char* requestName;
    int serverGroup;
    int transferOption;
    /// Encoded as the value of a query field.
    const char* channelPage;
};

constexpr Goods COINS{"DepositCoint", 10, 21, "%2fGames%2fMobile%2fFreePlay%2fandroid%2fBank%2fChoiceChannel.aspx"};
constexpr Goods DIAMONDS{"DepositDiamond", 10010, 22,
                         "%2fGames%2fMobile%2fFreePlay%2fdiamond%2fandroid%2fBank%2fChoiceChannel.aspx"};

const Goods& GoodsOf(PrizeKind kind)
{
    // Any kind other than MONEY is treated as diamonds, and RequestOf makes the same choice.
    return kind == PrizeKind::MONEY ? COINS : DIAMONDS;
}

void PrintTree(const ptree& tree, std::size_t depth)
{
    for (const auto& [key, child] : tree)
    {
        // Indents by two spaces a level, so a node at depth 3 starts after six.
        std::cout << std::string(2 * depth, ' ') << '"' << key << "\" : \"" << child.data() << "\"\n";
        PrintTree(child, depth + 1);
    }
}

} // namespace

DepositModelAndroid::DepositModelAndroid(std::shared_ptr<Kx2::IUserClient> userClient, Kx2::UserClientKey key)
    : m_userClient(std::move(userClient)), m_key(key), m_appId(Java::getPackageName()),
      m_vipLevel(m_userClient->GetUserStatus().vipLevel)
{
    // The callbacks capture this object, which works because the requests are its own members.
    m_coinRequest.SetSuccessCallback(nullptr, [this] { OnCoinSuccess(); });
    m_coinRequest.SetErrorCallback(nullptr, [this] { OnProductListError(PrizeKind::MONEY); });
    m_diamondRequest.SetSuccessCallback(nullptr, [this] { OnDiamondSuccess(); });
    m_diamondRequest.SetErrorCallback(nullptr, [this] { OnProductListError(PrizeKind::DIAMOND); });
}

DepositModelAndroid::~DepositModelAndroid()
{
    Engine::log("DepositModelAndroid::~DepositModelAndroid");
}

void DepositModelAndroid::Process()
{
    // Call this regularly while a request is under way, as it gives both requests their turn.
    m_coinRequest.RequestProcess();
    m_diamondRequest.RequestProcess();
}

WebObject& DepositModelAndroid::RequestOf(PrizeKind kind)
{
    return kind == PrizeKind::MONEY ? m_coinRequest : m_diamondRequest;
}

DepositModelAndroid::ProductListInfo DepositModelAndroid::ListOf(PrizeKind kind) const
{
    ProductListInfo list;
    m_lists.Find(kind, list);
    // Set after the lookup so that a list not yet stored still carries its kind. The result is a
    // copy, and changes to it count once they are put back into m_lists.
    list.kind = kind;
    return list;
}

bool DepositModelAndroid::IsNeedUpdateProductList(PrizeKind kind) const
{
    const ProductListInfo list = ListOf(kind);
    // An empty list counts as stale whatever its age, so a reply without usable products does not
    // stop the next request. The tick is tested before it is read, since a list may have none.
    return list.products.empty() || !list.updateTick || Vaskor::TickClock::Since(*list.updateTick) >= LIST_LIFETIME_MS;
}

bool DepositModelAndroid::GetProductList(PrizeKind kind, std::vector<Kx2::ProductInfo>& products) const
{
    // False means that no list has been stored for this kind, and the output is left alone. True
    // may still come with an empty list.
    if (!m_lists.Contains(kind))
        return false;
    products = ListOf(kind).products;
    return true;
}

void DepositModelAndroid::SendProductListRequest(PrizeKind kind)
{
    const std::string url = GetProductUrl(kind);
    WebClient::Forget(url);
    // The reply is not handed over directly: OnProductListSuccess reads it from the user
    // preferences under this request's file name.
    RequestOf(kind).SendRequest(url, GoodsOf(kind).requestName, m_appId, true, WebRequestType::PREFERENCE);
}

std::string DepositModelAndroid::GetProductUrl(PrizeKind kind) const
{
    const DeploymentSettings& settings = DeploymentSettings::Current();
    const Goods& goods = GoodsOf(kind);
    // Server group and option tell the goods apart: coins ask with 10 and 21, diamonds with 10010
    // and 22. The app id is text and is encoded so that it cannot break the query.
    std::string url = settings.SecureUrl(
        settings.DomainHosts().main,
        Vaskor::Sprintf("common/receive/Product/GetProducts.aspx?q_nGameServerGroupNo=%d&q_nPlatformNo=%d"
                        "&q_nTransOptionNo=%d&q_nVIPLevel=%d&q_strAppID=%s&q_nMemberNo=%u",
                        goods.serverGroup, PLATFORM, goods.transferOption, m_vipLevel, PercentEncode(m_appId),
                        m_userClient->GetAccountId()));
    Engine::log("DepositModelAndroid::GetProductUrl [%s]", url.c_str());
    return url;
}

void DepositModelAndroid::OnProductListSuccess(PrizeKind kind)
{
    ProductListInfo list = ListOf(kind);
    list.updateTick = Vaskor::TickClock::Now();
    // Stored before parsing, because ParseProductList starts from the stored entry and so carries
    // the new tick along. The callback comes last, when the list can already be read.
    m_lists.InsertOrUpdate(kind, list);
    ParseProductList(kind, UserPreferences::Instance().GetKeyAndValue(RequestOf(kind).getFileName()));
    if (m_callback)
        m_callback->OnProductSuccessCallback(kind);
}

void DepositModelAndroid::OnProductListError(PrizeKind kind)
{
    if (m_callback)
        m_callback->OnProductErrorCallback(kind);
}

std::string DepositModelAndroid::ParseString(std::string text)
{
    for (const std::string_view unwanted : {"<![CDATA[", "]]>", " "})
    {
        // Removes the first match of each piece, in this order. "<![CDATA[ 300 coins]]>" first
        // loses its wrapping and then the leading space, giving "300 coins"; the second space
        // stays.
        if (const std::size_t at = text.find(unwanted); at != std::string::npos)
            text.erase(at, unwanted.size());
    }
    return text;
}

void DepositModelAndroid::ParseProductList(PrizeKind kind, const std::string& document)
{
    ProductListInfo list = ListOf(kind);
    // The old products go before parsing, so a failed reply does not leave old prices in the list.
    list.products.clear();
    try
    {
        std::istringstream stream(document);
        ptree tree;
        boost::property_tree::read_xml(stream, tree);
        PrintTree(tree, 0);
        // A document without the XML root throws here and ends in the handler below, as does a
        // product with a missing or malformed field.
        for (const auto& [name, element] : tree.get_child("XML"))
        {
            if (name != "Product")
                continue;
            Kx2::ProductInfo product;
            product.kind = kind;
            product.currencyId = ParseString(element.get<std::string>("CurrencyID"));
            product.amount = element.get<float>("Amount");
            product.point = element.get<std::int32_t>("Point");
            product.shortName = ParseString(element.get<std::string>("ShortName"));
            // Goods priced in another currency are left out of the list.
            if (product.currencyId == CURRENCY)
                list.products.push_back(product);
        }
    }
    catch (const boost::property_tree::ptree_error&)
    {
        // One bad product ends the reading, but those read before it are kept and stored below.
        Engine::log("DepositModelAndroid ProductList ParseError");
    }
    m_lists.InsertOrUpdate(kind, list);
}

void DepositModelAndroid::RequestShowPayWeb(const Kx2::ProductInfo& product)
{
    // The code comes later, so the product waits here for GetPayWebURL.
    m_pendingProducts.push_back(product);
    m_userClient->QueryLcEncode(static_cast<std::uint8_t>(m_key.gameKind), false);
}

std::string DepositModelAndroid::GetPayWebURL(const char* lc)
{
    // Without a waiting product there is nothing to pay for, and the result is empty.
    if (m_pendingProducts.empty())
        return {};
    // The latest choice wins and earlier ones are dropped, so after two quick requests the second
    // code yields an empty address. The product is copied because clearing the list destroys the
    // original.
    const Kx2::ProductInfo product = m_pendingProducts.back();
    m_pendingProducts.clear();

    const DeploymentSettings& settings = DeploymentSettings::Current();
    const Goods& goods = GoodsOf(product.kind);
    // The target travels as one query value of the outer address, so its own punctuation is
    // written encoded: %3a%2f%2f is "://", %3f is "?", %3d is "=" and %26 is "&".
    std::string target = settings.secureScheme + "%3a%2f%2f" + PercentEncode(settings.DomainHosts().main);
    if (product.kind == PrizeKind::MONEY || product.kind == PrizeKind::DIAMOND)
        target += goods.channelPage;
    // Values inside the target are decoded twice, once with the outer query and once with the
    // inner one. "A&B" is sent as "A%2526B", becomes "A%26B" and then "A&B"; encoded once, it
    // would split the inner query.
    target += "%3fq_strAppID%3d" + Vaskor::PercentEncodeTwice(m_appId);
    target += "%26q_nGameServerGroupNo%3d" + std::to_string(goods.serverGroup);
    target += "%26q_nTransOptionNo%3d" + std::to_string(goods.transferOption);
    target += "%26q_strCurrencyID%3d" + Vaskor::PercentEncodeTwice(product.currencyId);
    // Printed with six decimals, so 150 becomes 150.000000.
    target += "%26q_dAmount%3d" + Vaskor::Sprintf("%f", product.amount);
    target += "%26q_nPoint%3d" + std::to_string(product.point);

    // Builds the address for a given code, so the log line can carry the mask while the caller
    // gets the real code.
    const auto addressWith = [&](const std::string& code) {
        return settings.SecureUrl(settings.DomainHosts().member, "common/al.aspx?lc=" + code + "&re=" + target);
    };
    Engine::log("PayWebUrl: [%s]", addressWith(MASKED_CODE).c_str());
    return addressWith(PercentEncode(lc));
}

} // namespace KxMobile
