#pragma once

#include "KxMobile/Common/Pages/PayWeb.h"
#include "KxMobile/Platform/ResourceNames/ButtonPictures.h"
#include "KxMobile/UI/Frame/CommonUIObject.h"

#include <functional>
#include <optional>

struct BuyMoreMenuEntry
{
    bool isBankrupt = false;
    std::int32_t money = 0;
    std::string nickname;
    /// The player's login code for the portal's pages. Never log it.
    std::string lc;
};

/// The coin store among the lobby's panels. Its payment page needs a login code, so showing the store only asks for
/// one; the page opens in the first MainProcess after SetBuyMoreEntry. Message boxes wait while the page is up.
class BuyMoreMenu : public CommonUIObject, public PayWebDelegate
{
public:
    static constexpr ResourceNames::ButtonPictures ICON{"CommonUI_BuyLumcoin_Normal.png",
                                                        "CommonUI_BuyLumcoin_Selected.png"};
    static constexpr char CAPTION_KEY[] = "STRING_COMMON_BUY";

    [[nodiscard]] static Engine::Ref<BuyMoreMenu> Create(std::function<void()> requestCode);
    explicit BuyMoreMenu(std::function<void()> requestCode) : m_requestCode(std::move(requestCode)) {}
    ~BuyMoreMenu() override;

    void SetBuyMoreEntry(const BuyMoreMenuEntry& entry) { m_entry = entry; }
    void MainProcess();
    void SetMoney(const std::string& text);

    void ShowObject() override;
    void HideObject() override;
    std::string GetUINormalImage() override { return ICON.normal; }
    std::string GetUISelectedImage() override { return ICON.pressed; }
    std::string GetUIDisplayName() override;
    void OnPayWebClickBack() override { Hide(); }

private:
    std::function<void()> m_requestCode;
    /// Waits for MainProcess.
    std::optional<BuyMoreMenuEntry> m_entry;
    PayWeb* m_page = nullptr;
};
