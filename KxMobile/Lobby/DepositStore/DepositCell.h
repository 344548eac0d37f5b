#pragma once

#include "Engine/Menus/MenuItemImage.h"
#include "Kobaltrix2/Common/Prize/ProductInfo.h"
#include "KxMobile/UI/Lists/BaseCell.h"

namespace KxMobile
{

/// A row of the deposit store. The whole row takes the tap; its button only shows the press.
class DepositCell : public BaseCell
{
public:
    enum class Type
    {
        PRODUCT = 0,
        ILLUSTRATION = 1
    };

    /// Follow it with one of the two Init functions.
    [[nodiscard]] static Engine::Ref<DepositCell> create();
    DepositCell();

    /// The further down the list, the richer the icon.
    void InitProduct(const Kx2::ProductInfo& product, int index);
    /// A row that leads to a web page about diamonds.
    void InitIllustrate(const char* url);

    [[nodiscard]] virtual const std::string& getIllustrateUrl() const { return m_illustrateUrl; }
    [[nodiscard]] virtual Type getType() const { return m_type; }
    [[nodiscard]] virtual const Kx2::ProductInfo& getProductInfo() const { return m_product; }
    virtual void setProductInfo(const Kx2::ProductInfo& product) { m_product = product; }

    [[nodiscard]] Engine::Size GetCellSize() override { return getContentSize(); }
    void Selected() override { m_buyButton->selected(); }
    void UnSelected() override { m_buyButton->unselected(); }

private:
    void AddIcon(const Engine::Ref<Engine::Node>& icon);
    void AddText(const std::string& text, float fontSize, Engine::Color3 color, Engine::Point place);

    Type m_type = Type::PRODUCT;
    std::string m_illustrateUrl;
    Kx2::ProductInfo m_product;
    Engine::MenuItemImage* m_buyButton;
};

/// The store's lettering: text over a black shadow. The size is in design pixels.
[[nodiscard]] Engine::Ref<Engine::Node> CreateStoreLabel(const std::string& text, float fontSize,
                                                         Engine::Color3 color = Engine::Colors::WHITE);

} // namespace KxMobile
