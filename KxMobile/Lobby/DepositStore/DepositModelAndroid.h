#pragma once

#include "Kobaltrix2/Common/IUserClient.h"
#include "Kobaltrix2/Common/Prize/ProductInfo.h"
#include "KxMobile/Common/Web/WebObject.h"
#include "Vaskor/Concurrent/ConcurrentMap.h"

#include <deque>
#include <optional>

namespace KxMobile
{

class DepositModelAndroidCallback
{
public:
    virtual ~DepositModelAndroidCallback() = default;
    virtual void OnProductSuccessCallback(const Kx2::PrizeKind& /*kind*/) {}
    /// Every attempt has failed; the list is as it was.
    virtual void OnProductErrorCallback(const Kx2::PrizeKind& /*kind*/) {}
};

/// The deposit store's lists of coins and diamonds, and the way to each product's payment page. Engine thread only.
class DepositModelAndroid : public Engine::Object
{
public:
    static constexpr std::uint32_t LIST_LIFETIME_MS = 120'000;

    DepositModelAndroid(std::shared_ptr<Kx2::IUserClient> userClient, Kx2::UserClientKey key);
    ~DepositModelAndroid() override;

    [[nodiscard]] virtual DepositModelAndroidCallback* getCallback() const { return m_callback; }
    /// Not owned; may be null.
    virtual void setCallback(DepositModelAndroidCallback* callback) { m_callback = callback; }

    /// Call it every frame; the callbacks come from here.
    void Process();

    void RequestProductList(Kx2::PrizeKind kind) { SendProductListRequest(kind); }
    /// Whether the list is empty or past its lifetime.
    [[nodiscard]] bool IsNeedUpdateProductList(Kx2::PrizeKind kind) const;
    /// False, with `products` untouched, when no answer for the kind has come yet.
    bool GetProductList(Kx2::PrizeKind kind, std::vector<Kx2::ProductInfo>& products) const;

    /// Notes the product and asks the portal for a login code, which is for GetPayWebURL.
    void RequestShowPayWeb(const Kx2::ProductInfo& product);
    /// The payment page of the product noted last, or "" without one. All noted products are then forgotten.
    [[nodiscard]] std::string GetPayWebURL(const char* lc);

    /// Removes the first opening and closing of a CDATA section, and the first blank.
    [[nodiscard]] static std::string ParseString(std::string text);
    /// Replaces the kind's products by those of the document, as far as it can be read.
    void ParseProductList(Kx2::PrizeKind kind, const std::string& document);

private:
    struct ProductListInfo
    {
        Kx2::PrizeKind kind = Kx2::PrizeKind::NONE;
        std::optional<std::uint32_t> updateTick;
        std::vector<Kx2::ProductInfo> products;
    };

    void SendProductListRequest(Kx2::PrizeKind kind);
    [[nodiscard]] std::string GetProductUrl(Kx2::PrizeKind kind) const;
    [[nodiscard]] WebObject& RequestOf(Kx2::PrizeKind kind);
    [[nodiscard]] ProductListInfo ListOf(Kx2::PrizeKind kind) const;
    void OnCoinSuccess() { OnProductListSuccess(Kx2::PrizeKind::MONEY); }
    void OnDiamondSuccess() { OnProductListSuccess(Kx2::PrizeKind::DIAMOND); }
    void OnProductListSuccess(Kx2::PrizeKind kind);
    void OnProductListError(Kx2::PrizeKind kind);

    DepositModelAndroidCallback* m_callback = nullptr;
    std::shared_ptr<Kx2::IUserClient> m_userClient;
    Kx2::UserClientKey m_key;
    std::deque<Kx2::ProductInfo> m_pendingProducts;
    Vaskor::ConcurrentMap<Kx2::PrizeKind, ProductListInfo> m_lists;
    std::string m_appId;
    std::uint8_t m_vipLevel;
    WebObject m_coinRequest;
    WebObject m_diamondRequest;
};

} // namespace KxMobile
