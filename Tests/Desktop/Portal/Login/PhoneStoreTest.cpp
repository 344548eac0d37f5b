/*
 * Buys a product through the web site's purchase page and redeems it in the phone store, all
 * inside one call into the portal. The page accepts only a login code made for the web.
 */
#include "Desktop/Portal/Web/PhoneStore.h"

#include "Desktop/Portal/Web/WebSite.h"
#include "Tests/Support/Portal/TestPortal.h"

#include <gtest/gtest.h>

namespace Portal
{
namespace
{

TEST(PhoneStore, APurchaseCountsOnceAndOnlyForTheHolderOfTheLoginCode)
{
    TestPortal portal;
    portal.Call([](Context& context) {
        Accounts& accounts = context.GetAccounts();
        const Account& alice = *accounts.FindByName(TestPortal::ALICE);
        const auto buy = [&](const std::string& code) {
            WebRequest request;
            request.path = "/store/purchase";
            request.fields = {{"lc", code}, {"product", "coins"}};
            return context.Get<WebSite>().Answer(request).status;
        };
        EXPECT_EQ(buy("forged"), WebReply::FORBIDDEN);
        EXPECT_EQ(buy(accounts.CodeOf(alice, Accounts::Purpose::WEB)), WebReply::OK);

        auto& store = context.Get<PhoneStore>();
        // Refusals for another account or product leave the purchase in place, so Alice can still
        // redeem it. Her second try fails, since one purchase is redeemed once.
        EXPECT_FALSE(store.RedeemPurchase(accounts.FindByName(TestPortal::BOB)->id, "coins"));
        EXPECT_FALSE(store.RedeemPurchase(alice.id, "diamonds"));
        EXPECT_TRUE(store.RedeemPurchase(alice.id, "coins"));
        EXPECT_FALSE(store.RedeemPurchase(alice.id, "coins"));
    });
}

} // namespace
} // namespace Portal
