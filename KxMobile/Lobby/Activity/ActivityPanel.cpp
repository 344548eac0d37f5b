/*
 * Joins the activity icon, the window with its two tabs, and the box mission and prize lists
 * behind them. The models say what is open; visit() checks them on each frame, creates a list when
 * its activity is first seen open, and hides the icon and window when neither is. The lists report
 * back through notifications, which show or withdraw tabs and refresh the claim button. Selecting
 * a tab is the one route by which a list is refreshed and brought to the front, so code that wants
 * to change pages selects a tab.
 */
#include "KxMobile/Lobby/Activity/ActivityPanel.h"

#include "Engine/Services/NotificationCenter.h"
#include "Kobaltrix2/UserClient/Models/PokerServiceManager.h"
#include "KxMobile/Common/Facades/GoogleAnalyticsCross.h"
#include "KxMobile/Lobby/Activity/ActivityEvents.h"
#include "KxMobile/Lobby/Activity/ActivityLook.h"
#include "KxMobile/Lobby/Activity/ActivityMenu.h"
#include "KxMobile/Lobby/Activity/BoxMission/BoxMissionDetailPanel.h"
#include "KxMobile/Lobby/Activity/BoxMission/BoxMissionPanel.h"
#include "KxMobile/Lobby/Activity/Marquee/ActivityMessageView.h"
#include "KxMobile/Lobby/Activity/Prize/PrizeActivityPanel.h"
#include "KxMobile/Lobby/ResourceNames/Activity.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/Platform/ResourceNames/Fonts.h"
#include "KxMobile/Platform/Settings/UserPreferences.h"
#include "KxMobile/UI/Labels/LabelFX.h"
#include "KxMobile/UI/Overlays/LoadingView.h"
#include "KxMobile/UI/Sprites/BatchSpriteCreater.h"

using namespace Engine;
using namespace ResourceNames;
using namespace KxMobile::ActivityLook;

namespace KxMobile
{
namespace
{

constexpr Size WINDOW_SIZE{968, 555};
constexpr Rect LIST_AREA{0.5, 0, 895, 400};

// Fractions of the window.
constexpr Point SPLITTER_POINT{0.5, 0.78};
constexpr Point TABS_POINT{0.05, 0.88};
constexpr Point DETAIL_BUTTON_POINT{0.85, 0.865};
constexpr Point CLOSE_POINT{0.945, 0.905};
constexpr Point DETAIL_POINT{0.501, 0.398};

constexpr TextSpot DETAIL_CAPTION{ANCHOR_CENTER, ANCHOR_CENTER, 34, Colors::WHITE, 90};
constexpr Point TAB_FACE_POINT{0.5, 0.1};
constexpr Point TAB_SPLITTER_POINT{0.95, 0.5};
constexpr float TAB_FONT_SIZE = 26;
constexpr float TAB_BORDER = 1.5F;

// Builds one face of a tab. The inner Put returns the face picture, so the caption is centred on
// that and not on the whole tab. A tab needs two such sprites, normal and pressed, because a node
// can have only one parent.
Ref<Sprite> CreateMenuItemSprite(const char* picture, const char* face, const std::string& caption)
{
    auto sprite = Picture(picture);
    Put(Put(sprite, Picture(face), TAB_FACE_POINT),
        LabelFX::create(caption, {}, TextAlignment::CENTER, FONT_LOBBY, static_cast<float>(RescaleValue(TAB_FONT_SIZE)),
                        Colors::WHITE, TAB_BORDER, Colors::BLACK),
        ANCHOR_CENTER);
    Put(sprite, Picture(PIC_ACTIVITY_PANEL_BUTTON_SPLITTER), TAB_SPLITTER_POINT);
    return sprite;
}

} // namespace

Ref<ActivityPanel> ActivityPanel::create(ActivityType type, std::uint32_t themeFilter)
{
    return adoptRef(new ActivityPanel(type, themeFilter));
}

ActivityPanel::ActivityPanel(ActivityType type, std::uint32_t themeFilter)
    : m_type(type), m_themeFilter(themeFilter), m_messageView(ActivityMessageView::create())
{
    // The order matters: InitIcon creates the window that InitMenu fills, and the observers come
    // last because their handlers use the icon, the tabs and the models.
    InitIcon();
    InitMenu();
    InitModel();

    // The handlers take no argument, so the object posted with the event is dropped.
    const auto observe = [this](const char* event, void (ActivityPanel::*handler)()) {
        m_observers.push_back(
            NotificationCenter::instance().observe(event, [this, handler](Object*) { (this->*handler)(); }));
    };
    observe(ACTIVITY_EVENT_UPDATE, &ActivityPanel::UpdateActivityData);
    observe(ACTIVITY_BOXMISSION_OPEN, &ActivityPanel::EnableBoxMission);
    observe(ACTIVITY_BOXMISSION_CLOSE, &ActivityPanel::DisableBoxMission);
    observe(ACTIVITY_PRIZEACTIVITY_OPEN, &ActivityPanel::EnablePrizeActivity);
    observe(ACTIVITY_PRIZEACTIVITY_CLOSE, &ActivityPanel::DisablePrizeActivity);
}

ActivityPanel::~ActivityPanel()
{
    m_panel->removeFromParent();
}

void ActivityPanel::InitIcon()
{
    m_icon = add(makeRef<ActivityIcon>(m_type, [this](MenuItem*) { OnBtnGetBoxClick(); }));

    m_panel = BatchSpriteCreater::GetMirrorSprite(add(Sprite::create()), RescaleSize(WINDOW_SIZE), DisplayFix::Center(),
                                                  PIC_ACTIVITY_BG, 0);
    // The window stays hidden until ShowObject, while the icon beside it is shown or hidden on its
    // own.
    m_panel->setVisible(false);
    Put(m_panel, Picture(PIC_ACTIVITY_SPLITTER), SPLITTER_POINT);
}

void ActivityPanel::InitMenu()
{
    const auto boxTab =
        CreateMenuItemTag(PIC_ACTIVITY_PANEL_BUTTON_BOX_MISSION, LocalizedText(TEXT_ACTIVITY_BOX_TAB), BOX_TAB);
    const auto prizeTab =
        CreateMenuItemTag(PIC_ACTIVITY_PANEL_BUTTON_PRIZE_ACTIVITY, LocalizedText(TEXT_ACTIVITY_PRIZE_TAB), PRIZE_TAB);
    m_boxTab = boxTab;
    m_prizeTab = prizeTab;
    m_tabs = Put(m_panel, ActivityMenu::create({boxTab, prizeTab}), TABS_POINT, {0, 0.5});
    m_tabs->alignItemsHorizontallyWithPadding(0);
    m_tabs->setIsLoopMenu(true);
    // The lists' tables listen at the panel's priority; the tabs need the buttons' priority to be
    // asked before them.
    m_tabs->setTouchPriority(BUTTON_PRIORITY);

    // It is in no menu, since it acts for as long as it is held.
    m_detailButton =
        Put(m_panel, MenuItemImage::create(BUTTON_ACTIVITY_PANEL_DETAIL.normal, BUTTON_ACTIVITY_PANEL_DETAIL.pressed),
            DETAIL_BUTTON_POINT);
    PutLabel(m_detailButton, DETAIL_CAPTION, LocalizedText(TEXT_ACTIVITY_DETAIL));

    PutButton(m_panel,
              MenuItemImage::create(BUTTON_ACTIVITY_PANEL_CLOSE_BTN.normal, BUTTON_ACTIVITY_PANEL_CLOSE_BTN.pressed,
                                    [this](MenuItem*) { OnBtnCloseClick(); }),
              CLOSE_POINT);
}

Ref<MenuItemImageTag> ActivityPanel::CreateMenuItemTag(const char* picture, const std::string& caption, Tab tab)
{
    // The tab's number is given to the item as its tag and captured by the callback, so the menu's
    // index and OnBtnMenuClick agree on which tab is meant.
    auto item = MenuItemImageTag::create(CreateMenuItemSprite(picture, BUTTON_ACTIVITY_PANEL_TAB.normal, caption),
                                         CreateMenuItemSprite(picture, BUTTON_ACTIVITY_PANEL_TAB.pressed, caption), tab,
                                         [this, tab](MenuItem*) { OnBtnMenuClick(tab); });
    item->setAnchorPoint({0, 0.5});
    // Hidden at first, since its list may not be open; SelectTab refuses a tab in this state.
    item->setVisible(false);
    return item;
}

void ActivityPanel::InitModel()
{
    m_boxModel = Kx2::PokerServiceManager::Instance()->GetBoxMissionModel();
    m_prizeModel = Kx2::PokerServiceManager::Instance()->GetPrizeActivityModel();
}

void ActivityPanel::InitBoxMissionPanel()
{
    m_boxList = m_panel->add(BoxMissionPanel::create(LIST_AREA, m_panel->getContentSize(), m_boxModel));
    m_boxList->setVisible(false);
    // The detail panel is made along with the list, because ShowBoxMissionPanel uses it without a
    // test whenever the list exists. Added after the list, it is also drawn above it.
    m_detail = Put(m_panel, BoxMissionDetailPanel::create(), DETAIL_POINT);
    m_detail->setVisible(false);
    m_boxList->SetDetailPanel(m_detail);
    EnableBoxMission();
    m_icon->ShowGetBoxBtn(m_boxList->IsHaveBoxToGet());
}

void ActivityPanel::InitPrizeActivityPanel()
{
    m_prizeList =
        m_panel->add(PrizeActivityPanel::create(m_prizeModel, LIST_AREA, m_panel->getContentSize(), m_themeFilter));
    m_prizeList->setVisible(false);
    EnablePrizeActivity();
}

void ActivityPanel::visit()
{
    // Leaving here skips drawing and everything below, so no list is created and the icon is not
    // updated until the loading is over and both models are there.
    if (UserPreferences::Instance().FindIsBoolEnabled(UserPreferences::IS_APPLE_TEST) ||
        LoadingView::Instance()->getIsLoading() || !m_boxModel || !m_prizeModel)
        return;

    // Lists are created on first sight of an open activity and kept when it closes, so a later
    // opening uses the same one.
    if (m_boxModel->IsOpen() && !m_boxList)
        InitBoxMissionPanel();
    Node::visit();

    const bool isAnyOpen = m_boxModel->IsOpen() || m_prizeModel->IsOpen();
    m_icon->setVisible(isAnyOpen && m_showsIcon);
    // Runs on each frame while nothing is open; ShowPanel returns at once if the window is already
    // hidden.
    if (!isAnyOpen)
        ShowPanel(false);
    // Asked on each frame, because the window may have opened or closed since the last one.
    m_icon->YieldTo(*m_panel);
    // Created after the children have been drawn, so the prize list is first drawn on the next
    // frame.
    if (m_prizeModel->IsOpen() && !m_prizeList)
        InitPrizeActivityPanel();
}

void ActivityPanel::UpdateActivityData()
{
    // The update may be posted before the list has been assigned, for instance while it is still
    // being built.
    if (!m_boxList)
        return;
    m_icon->ShowGetBoxBtn(m_boxList->IsHaveBoxToGet());
    m_boxList->UpdateDisplay(false);
}

void ActivityPanel::DisableBoxMission()
{
    ShowBoxMissionBtn(false);
    // The claim button sits on the icon, outside the window, so hiding the page would not remove
    // it.
    m_icon->ShowGetBoxBtn(false);
    ShowBoxMissionPanel(false);
}

void ActivityPanel::DisablePrizeActivity()
{
    ShowPrizeActivityBtn(false);
    ShowPrizeActivityPanel(false);
}

// Makes the window visible, reached through the manager in the lobby and straight from ShowPanel
// at the table.
void ActivityPanel::ShowObject()
{
    if (m_type == ActivityType::TABLE)
        GoogleAnalyticsCross::Instance().SendEvent("Play", "Click", "Play_Activity", 0);
    m_panel->setVisible(true);
}

void ActivityPanel::HideObject()
{
    m_panel->setVisible(false);
    // The window vanishes at once, with no closing animation to wait for, so the end of hiding is
    // reported right here.
    HideActionFinished();
}

void ActivityPanel::ShowPanel(bool show)
{
    // Compares with what is visible now: in the lobby a window still waiting its turn counts as
    // hidden.
    if (m_panel->isVisible() == show)
        return;
    // In the lobby the manager opens the window in its turn; the table has no manager.
    const bool isManaged = m_type == ActivityType::LOBBY;
    if (show)
    {
        // Selecting the tab refreshes its list, so the window opens with current content.
        SelectFirstMenu();
        isManaged ? Show() : ShowObject();
    }
    else
    {
        isManaged ? Hide() : HideObject();
    }
}

void ActivityPanel::ShowTab(MenuItemImageTag* tab, bool show)
{
    tab->setVisible(show);
    // Runs when a tab appears as well as when it goes, so either change takes the selection back
    // to the first tab.
    SelectFirstMenu();
}

bool ActivityPanel::SelectTab(MenuItemImageTag* tab)
{
    if (!tab->isVisible())
        return false;
    tab->selected(); // which also runs its callback
    return true;
}

// Selects the box tab if the menu names it as first and the prize tab otherwise. If the chosen tab
// is hidden, SelectTab does nothing and the current page stays.
void ActivityPanel::SelectFirstMenu()
{
    SelectTab(m_tabs->GetFirstIndex() == BOX_TAB ? m_boxTab : m_prizeTab);
}

// Refreshes the chosen list, then swaps the pages. A tab whose list has not been created changes
// nothing.
void ActivityPanel::OnBtnMenuClick(Tab tab)
{
    if (tab == BOX_TAB && m_boxList)
    {
        m_boxList->UpdateDisplay(true);
        ShowBoxMissionPanel(true);
        ShowPrizeActivityPanel(false);
    }
    else if (tab == PRIZE_TAB && m_prizeList)
    {
        // A list that turns out to be empty withdraws its tab, and the other tab is then selected.
        m_prizeList->UpdateDisplay();
        // Going on after the tab was withdrawn would hide the box page which that other selection
        // has just shown, and put the empty list in its place.
        if (!m_prizeTab->isVisible())
            return;
        ShowBoxMissionPanel(false);
        ShowPrizeActivityPanel(true);
    }
}

void ActivityPanel::ShowBoxMissionPanel(bool show)
{
    // Showing is refused while the mission is closed, but hiding always goes through.
    if (show && !m_boxModel->IsOpen())
        return;
    if (m_boxList)
    {
        // Hidden on showing and hiding alike, so that details left open do not cover the page at
        // the next visit.
        m_detail->setVisible(false);
        m_boxList->setVisible(show);
        if (show)
            m_icon->ShowGetBoxBtn(m_boxList->IsHaveBoxToGet());
    }
    // Follows the box page even before its list exists, since the button has no use on the prize
    // page.
    m_detailButton->setVisible(show);
}

void ActivityPanel::ShowPrizeActivityPanel(bool show)
{
    if (m_prizeList)
        m_prizeList->setVisible(show);
}

void ActivityPanel::OnBtnGetBoxClick()
{
    if (!m_boxList)
        return;
    m_boxList->ClaimAllBoxes();
    // The window opens only if there are boxes still to be earned; otherwise the claim is made
    // from the icon alone, without opening it.
    if (m_boxList->HasUnreachedBox())
    {
        ShowBoxMission();
        ShowPanel(true);
    }
}

} // namespace KxMobile
