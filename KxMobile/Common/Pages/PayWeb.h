#pragma once

#include "Engine/Nodes/Node.h"

#include <cstdint>
#include <string>

namespace Engine
{
class Label;
}

class PayWebDelegate
{
public:
    virtual ~PayWebDelegate() = default;
    virtual void OnPayWebClickBack() = 0;
};

struct PayWebEntry
{
    static constexpr std::int32_t BANK_PAGE = 0;

    /// Must outlive the page, as its parent does.
    PayWebDelegate* receiver = nullptr;
    /// Any other mode shows the page that explains paying by text message.
    std::int32_t pageMode = BANK_PAGE;
    std::int32_t amount = 0;
    std::string headerText;
    /// The player's login code for the portal's pages. Never log it.
    std::string lc;
};

/// The coin store's payment page: a header drawn here, above the shell's web view. While it is shown, the running
/// scene's first child is moved out of view, so this node must be placed, at the origin, below that child.
class PayWeb : public Engine::Node
{
public:
    /// Shows the page at once.
    [[nodiscard]] static Engine::Ref<PayWeb> CreatePayWeb(const PayWebEntry& entry);
    ~PayWeb() override;

    void SetMoney(const std::string& text);
    /// Hides the web view and moves the scene back.
    void HidePayWeb();

private:
    explicit PayWeb(PayWebEntry entry) : m_entry(std::move(entry)) {}

    void Initial();
    void InitUI();
    void ShowPayWeb();
    void OnClickBackBtn();
    [[nodiscard]] std::string BuildAddress() const;

    PayWebEntry m_entry;
    Engine::Label* m_amountLabel = nullptr;
    float m_barHeight = 0;
    Engine::WeakRef<Engine::Node> m_movedLayer;
};
