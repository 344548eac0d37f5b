#include "Desktop/Portal/Web/ProductPages.h"

#include "Desktop/Portal/Web/Page.h"
#include "Desktop/Portal/Web/PaymentPages.h"
#include "Desktop/Portal/Web/WebSite.h"

#include <algorithm>

namespace Portal
{
namespace
{

struct Product
{
    std::uint32_t price;
    std::uint32_t points;
};

struct Shelf
{
    const char* transferOption;
    const char* path;
    const char* unit;
    bool isDiamonds;
    std::vector<Product> products;

    [[nodiscard]] std::string NameOf(const Product& product) const
    {
        return std::to_string(product.points) + " " + unit;
    }
};

const std::array<Shelf, 2> SHELVES{
    {{"21",
      ProductPages::COIN_PATH,
      "Lumcoins",
      false,
      {{30, 600}, {150, 3000}, {300, 6500}, {750, 17000}, {1500, 35000}, {3000, 75000}}},
     {"22", ProductPages::DIAMOND_PATH, "Diamonds", true, {{30, 10}, {150, 55}, {300, 120}, {750, 320}, {1500, 700}}}}};

WebReply List(const WebRequest& request)
{
    const auto shelf = std::ranges::find(SHELVES, request.Field("q_nTransOptionNo"), &Shelf::transferOption);
    if (shelf == SHELVES.end())
        return WebReply::Error(WebReply::BAD_REQUEST);
    std::string document = "<XML>";
    for (const Product& product : shelf->products)
    {
        // The game drops the first blank of a name.
        document += "<Product><CurrencyID>TWD</CurrencyID><Amount>" + std::to_string(product.price) +
                    "</Amount><Point>" + std::to_string(product.points) + "</Point><ShortName><![CDATA[ " +
                    shelf->NameOf(product) + "]]></ShortName></Product>";
    }
    return WebReply::Xml(document + "</XML>");
}

WebReply Sell(Context& context, const Shelf& shelf, const WebRequest& request)
{
    constexpr char TITLE[] = "Deposit store";
    Account* buyer = context.GetAccounts().FindByCode(Accounts::Purpose::WEB, request.Field("lc"));
    if (!buyer)
        return Page(TITLE, "<p>Your sign-in is no longer valid.</p>", WebReply::FORBIDDEN);
    const std::string points = request.Field("q_nPoint");
    const auto product = std::ranges::find(shelf.products, points,
                                           [](const Product& offered) { return std::to_string(offered.points); });
    if (product == shelf.products.end())
        return WebReply::Error(WebReply::BAD_REQUEST);

    if (request.method != "POST")
    {
        return Page(TITLE, "<p>" + shelf.NameOf(*product) +
                               ". This store charges nothing.</p><form method=\"post\" action=\"" + shelf.path + "\">" +
                               HiddenField("lc", request.Field("lc")) + HiddenField("q_nPoint", points) +
                               "<input type=\"submit\" value=\"Buy\"></form>");
    }
    context.Get<PaymentPages>().Deliver(*buyer, shelf.isDiamonds ? 0 : product->points,
                                        shelf.isDiamonds ? product->points : 0);
    return Page(TITLE, "<p>Thank you!</p>");
}

} // namespace

ProductPages::ProductPages(Context& context)
{
    auto& site = context.Get<WebSite>();
    site.Route(LIST_PATH, List);
    for (const Shelf& shelf : SHELVES)
        site.Route(shelf.path, [&context, &shelf](const WebRequest& request) { return Sell(context, shelf, request); });
}

} // namespace Portal
