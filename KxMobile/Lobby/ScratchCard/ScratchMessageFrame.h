#pragma once

#include "Engine/Widgets/EditBox.h"
#include "Kobaltrix2/Common/Prize/ScratchCardRecords.h"
#include "KxMobile/Lobby/ScratchCard/ScratchFrame.h"

#include <optional>

namespace KxMobile
{

/// The pages that follow a card: the prize, the choice of how to take cash, its confirmation, and results. It needs
/// its sheets for as long as it is open, so whoever closes it calls DropSheets.
class ScratchMessageFrame : public ScratchFrame
{
public:
    enum MSG_AWARD_TYPE
    {
        AWARD_COINS = 0,
        AWARD_RARE_COINS = 1,
        AWARD_CASH = 2,
        AWARD_CHOICE = 3,
        AWARD_EMAIL = 4
    };

    enum GET_MONEY_MODE
    {
        GET_AS_COINS = 0,
        GET_AS_CASH = 1
    };

    struct Actions
    {
        Action ok;
        Action before;
        Action send;
    };

    explicit ScratchMessageFrame(const Actions& actions);

    // Each page replaces the one before.
    void ShowPrize(const Kx2::ScratchCardPrize& prize);
    void ShowPrizeList(const std::vector<Kx2::ScratchCardCategory>& prizes);
    void ShowChoice(const Kx2::ScratchCardPrize& prize);
    void ShowCheck(const Kx2::ScratchCardPrize& prize, GET_MONEY_MODE selection, const std::string& email);
    void ShowResult(const std::string& text);

    /// Nothing on a page of text alone.
    [[nodiscard]] std::optional<MSG_AWARD_TYPE> GetAwardType() const { return m_awardType; }
    [[nodiscard]] GET_MONEY_MODE GetSelection() const { return m_selection; }
    /// What the check page stands for. Nothing, and a complaint in the field, when the address is refused.
    [[nodiscard]] std::optional<Kx2::ScratchCardWebPrizeAgreement> TakeAgreement();

    /// Opens the keyboard for a touch on the e-mail field, and closes it for any other.
    void Touch(Engine::Point world);
    [[nodiscard]] std::vector<Engine::Rect> GetTouchAreas() const override;

private:
    void StartPage(std::initializer_list<Engine::Node*> shown);
    void ShowMessage(const std::string& text, Engine::Point at);
    void Select(GET_MONEY_MODE selection);
    void SetEmail(const std::string& text, Engine::Color3 color);

    void ShowMsgAward(MSG_AWARD_TYPE type, const Kx2::ScratchCardPrize& prize);
    void BuildCashAward(const Kx2::ScratchCardPrize& prize);
    void BuildChoice(const Kx2::ScratchCardPrize& prize);
    void BuildEmailPage();
    static Engine::Node* AddGlow(Engine::Node* parent, Engine::Point position, int z);

    Engine::Node* m_glow;
    Engine::Node* m_award;
    Engine::Label* m_prizeLabel;
    Engine::Node* m_ok;
    Engine::Node* m_select;
    Engine::Node* m_checkMark;
    Engine::Node* m_before;
    Engine::Node* m_send;
    Engine::Label* m_message;
    Engine::EditBox* m_email;

    std::optional<MSG_AWARD_TYPE> m_awardType;
    GET_MONEY_MODE m_selection = GET_AS_COINS;
};

} // namespace KxMobile
