#pragma once

#include "Engine/Input/TouchDelegate.h"
#include "Engine/Services/Subscription.h"
#include "KxMobile/Lobby/Activity/ActivityIcon.h"
#include "KxMobile/UI/Frame/CommonUIObject.h"
#include "KxMobile/UI/Panels/BasePanel.h"

#include <memory>
#include <optional>

class BoxMissionDetailPanel;
class MenuItemImageTag;
class PrizeActivityPanel;

namespace Kx2
{
class BoxMissionModel;
class PrizeActivityModel;
} // namespace Kx2

namespace KxMobile
{

class ActivityMenu;
class BoxMissionPanel;

/// An icon that opens a window with two tabs: the box mission and the prize activities. Nothing shows until the portal
/// reports one of them open. The window, GetPanel(), may be moved to another parent, and leaves it when this node dies.
/// While the window is closed only touches on the icon are taken. Engine thread only.
class ActivityPanel : public CommonUIObject, public Engine::TouchDelegate, public BasePanel
{
public:
    /// Only the prize activities of that theme are listed; 0 lists all.
    [[nodiscard]] static Engine::Ref<ActivityPanel> create(ActivityType type, std::uint32_t themeFilter = 0);
    ~ActivityPanel() override;

    void SetIconPosition(Engine::Point position) { m_icon->setPosition(position); }
    /// Takes effect in the next frame.
    void setIsShowIcon(bool show) { m_showsIcon = show; }
    [[nodiscard]] bool getIsShowIcon() const { return m_showsIcon; }
    /// The marquee, which plays only if the stage adds it to its scene.
    [[nodiscard]] Engine::Node* getActivityMessageView() const { return m_messageView; }

    // These select a tab, without opening the window. False when the tab is not on offer.
    bool ShowBoxMission() { return SelectTab(m_boxTab); }
    bool ShowPrizeActivity() { return SelectTab(m_prizeTab); }

    [[nodiscard]] Engine::Node* GetMenu() const override { return m_icon->getParent(); }
    void ShowObject() override;
    void HideObject() override;
    [[nodiscard]] std::string GetUINormalImage() override { return {}; }
    [[nodiscard]] bool GetUIIsFocus() override { return true; }

    void onEnter() override;
    void onExit() override;
    void visit() override;

    bool onTouchBegan(const Engine::Touch& touch) override;
    void onTouchMoved(const Engine::Touch& touch) override;
    void onTouchEnded(const Engine::Touch& touch) override;
    void onTouchCancelled(const Engine::Touch& touch) override;

private:
    enum Tab
    {
        BOX_TAB = 0,
        PRIZE_TAB = 1
    };

    ActivityPanel(ActivityType type, std::uint32_t themeFilter);
    void InitIcon();
    void InitMenu();
    void InitModel();
    void InitBoxMissionPanel();
    void InitPrizeActivityPanel();
    [[nodiscard]] Engine::Ref<MenuItemImageTag> CreateMenuItemTag(const char* picture, const std::string& caption,
                                                                  Tab tab);

    // What the lists report.
    void UpdateActivityData();
    void EnableBoxMission() { ShowBoxMissionBtn(true); }
    void DisableBoxMission();
    void EnablePrizeActivity() { ShowPrizeActivityBtn(true); }
    void DisablePrizeActivity();

    void ShowPanel(bool show);
    void OnBtnCloseClick() { ShowPanel(false); }
    void ShowBoxMissionBtn(bool show) { ShowTab(m_boxTab, show); }
    void ShowPrizeActivityBtn(bool show) { ShowTab(m_prizeTab, show); }
    void ShowTab(MenuItemImageTag* tab, bool show);
    static bool SelectTab(MenuItemImageTag* tab);
    void SelectFirstMenu();
    void OnBtnMenuClick(Tab tab);
    void ShowBoxMissionPanel(bool show);
    void ShowPrizeActivityPanel(bool show);
    void OnBtnGetBoxClick();

    void ShowDetailEffect(bool show);
    /// Ends the tracking of a touch, and returns the node it began on; null for any other touch.
    Engine::Node* ReleaseTouch(const Engine::Touch& touch);

    ActivityType m_type;
    std::uint32_t m_themeFilter;
    bool m_showsIcon = true;
    std::optional<int> m_trackedTouch;
    /// The icon, the detail button or, for a touch that began beside it, the window.
    Engine::Node* m_pressed = nullptr;

    std::shared_ptr<Kx2::BoxMissionModel> m_boxModel;
    std::shared_ptr<Kx2::PrizeActivityModel> m_prizeModel;

    ActivityIcon* m_icon = nullptr;
    Engine::Ref<Engine::Node> m_messageView;
    ActivityMenu* m_tabs = nullptr;
    MenuItemImageTag* m_boxTab = nullptr;
    MenuItemImageTag* m_prizeTab = nullptr;
    Engine::MenuItem* m_detailButton = nullptr;
    // Null until their model is open.
    BoxMissionPanel* m_boxList = nullptr;
    BoxMissionDetailPanel* m_detail = nullptr;
    PrizeActivityPanel* m_prizeList = nullptr;

    std::vector<Engine::Subscription> m_observers;
};

} // namespace KxMobile
