#pragma once

#include "Engine/Nodes/Layer.h"
#include "Engine/Nodes/Sprite.h"
#include "Kobaltrix2/UserClient/Models/Ranking/RankingModel.h"
#include "KxMobile/UI/Panels/BasePanel.h"

/// A table's contest icon, and a panel that fades in while a finger holds it. The derived class knows the contest and
/// fills the panel node. This layer carries the icon, and is the BasePanel's menu. Engine thread only.
class ContestIconPanel : public Engine::Layer, public KxMobile::BasePanel, public Kx2::RankingModelCallbacks
{
public:
    [[nodiscard]] Engine::Node* GetMenu() const override { return const_cast<ContestIconPanel*>(this); }

    /// The table's small blind, which decides whether a contest counts here.
    void SetTableLevel(std::uint32_t smallBlind) { m_tableLevel = smallBlind; }
    /// The icon follows in the next frame, and shows only while the contest is on.
    void SetIsShowRankingIcon(bool show) { m_showsIcon = show; }

    /// Whether the contest runs, and counts at this table.
    [[nodiscard]] bool IsOnRanking() const;
    /// False unless the contest is on and the list has entries.
    bool GetRankOrderInfoList(std::vector<Kx2::RankOrderInfo>& orders) const;

    /// Whether a point of the world lies on the visible icon.
    [[nodiscard]] bool IsTouched(Engine::Point point) const { return BasePanel::IsTouched(m_icon, point); }
    void SetRankingIconEnable(bool isShown);
    /// Shows the score-doubling ribbon, and has the icon flash now and then.
    void SetRankinButtonEffect(bool isOn);
    void RankinButtonEffect();
    void SetRankinButtonTouched(bool isHeld);
    void SetFadeEffect(bool fadesIn);

    bool onTouchBegan(const Engine::Touch& touch) override;
    void onTouchEnded(const Engine::Touch& touch) override;
    void onTouchCancelled(const Engine::Touch& touch) override;

protected:
    ContestIconPanel();

    /// Null while none is known.
    [[nodiscard]] virtual std::shared_ptr<Kx2::RankingBaseModel> GetContest() const = 0;
    [[nodiscard]] virtual bool IsEnableShowPanel() const { return true; }
    virtual void OnIconHeld() = 0;

    /// Builds the icon, hidden, at a fraction of the visible screen.
    void CreateIcon(Engine::Point point);
    /// Null until it is built.
    [[nodiscard]] Engine::Sprite* GetIcon() const { return m_icon; }
    /// Once a frame: shows or hides the icon. Returns whether the contest is on.
    bool UpdateIcon();
    /// Lights the icon, and fades the panel in.
    void Open();
    /// Shows or hides icon and panel at once, as if held or let go.
    void SetOpenAtOnce(bool isOpen);
    static void ReportClick();

private:
    void Close();

    std::uint32_t m_tableLevel = 0;
    bool m_showsIcon = false;
    bool m_isHeld = false;
    Engine::Sprite* m_icon = nullptr;
    Engine::Sprite* m_ribbon = nullptr;
    Engine::Sprite* m_flash = nullptr;
};
