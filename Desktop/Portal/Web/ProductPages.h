#pragma once

#include "Desktop/Portal/Service.h"
#include "Desktop/Portal/Web/WebMessage.h"

namespace Portal
{

/// The deposit store's product lists, and the page that sells one product. Nothing is charged.
class ProductPages : public Service
{
public:
    static constexpr const char* LIST_PATH = "/common/receive/Product/GetProducts.aspx";
    /// Each takes the fields "lc" and "q_nPoint", and delivers when they are posted.
    static constexpr const char* COIN_PATH = "/Games/Mobile/FreePlay/android/Bank/ChoiceChannel.aspx";
    static constexpr const char* DIAMOND_PATH = "/Games/Mobile/FreePlay/diamond/android/Bank/ChoiceChannel.aspx";

    explicit ProductPages(Context& context);
};

} // namespace Portal
