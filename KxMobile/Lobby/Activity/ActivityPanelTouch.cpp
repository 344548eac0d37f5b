/*
 * Turns one finger's press into opening or closing the window, or into showing the detail popup
 * while its button is held. onTouchBegan() decides what was pressed and stores it in m_pressed
 * with the touch's id; the later callbacks ignore touches with another id. An end and a cancel
 * both go through ReleaseTouch(), which clears that state and the visual effects, but only an end
 * acts on the window.
 */
#include "Engine/Input/TouchDispatcher.h"
#include "KxMobile/Lobby/Activity/ActivityLook.h"
#include "KxMobile/Lobby/Activity/ActivityPanel.h"
#include "KxMobile/Lobby/Activity/BoxMission/BoxMissionDetailPanel.h"
#include "KxMobile/Lobby/Activity/BoxMission/BoxMissionPanel.h"

#include <utility>

using namespace Engine;

namespace KxMobile
{

void ActivityPanel::onEnter()
{
    // Before the children, so that the lists, which have the same priority, are asked first.
    TouchDispatcher::getInstance().addDelegate(this, ActivityLook::PANEL_PRIORITY, true);
    CommonUIObject::onEnter();
}

void ActivityPanel::onExit()
{
    TouchDispatcher::getInstance().removeDelegate(this);
    CommonUIObject::onExit();
}

bool ActivityPanel::onTouchBegan(const Touch& touch)
{
    const bool isOpen = m_panel->isVisible();
    if (getNumberOfRunningActions() > 0 || (!isOpen && !m_icon->isVisible()))
        return false;
    // A second finger is taken but ignored, so it cannot overwrite the press being tracked.
    if (m_trackedTouch)
        return true;

    if (!isOpen)
    {
        if (!IsTouched(m_icon, touch.location))
            return false;
        m_icon->OnBtnIconClick(true);
        m_pressed = m_icon;
    }
    else if (m_boxList && m_boxList->isVisible() && IsTouched(m_detailButton, touch.location))
    {
        ShowDetailEffect(true);
        m_pressed = m_detailButton;
    }
    else if (!IsTouched(m_panel, touch.location))
    {
        m_pressed = m_panel;
    }

    // Inside the open window, beside the detail button, nothing is pressed: the touch is taken but
    // not tracked.
    if (m_pressed)
        m_trackedTouch = touch.id;
    return true;
}

void ActivityPanel::onTouchMoved(const Touch& touch)
{
    if (m_trackedTouch != touch.id)
        return;
    if (!IsTouched(m_detailButton, touch.location))
        ShowDetailEffect(false);
    if (!IsTouched(m_icon, touch.location))
        m_icon->OnBtnIconClick(false);
}

void ActivityPanel::onTouchEnded(const Touch& touch)
{
    const Node* pressed = ReleaseTouch(touch);
    if (pressed == m_icon && IsTouched(m_icon, touch.location))
        ShowPanel(true);
    else if (pressed == m_panel.get() && !IsTouched(m_panel, touch.location))
        OnBtnCloseClick();
}

void ActivityPanel::onTouchCancelled(const Touch& touch)
{
    ReleaseTouch(touch);
}

Node* ActivityPanel::ReleaseTouch(const Touch& touch)
{
    if (m_trackedTouch != touch.id)
        return nullptr;
    m_trackedTouch.reset();
    m_icon->OnBtnIconClick(false);
    ShowDetailEffect(false);
    return std::exchange(m_pressed, nullptr);
}

void ActivityPanel::ShowDetailEffect(bool show)
{
    // onTouchMoved() asks for false on each move off the button; without this check each would
    // restart the fade-out, or reach m_detail while it is still null.
    if (m_detailButton->isSelected() == show)
        return;
    if (show)
    {
        m_detailButton->selected();
        m_detail->Update(m_boxList->GetSetting());
    }
    else
    {
        m_detailButton->unselected();
    }
    m_detail->ShowEffect(show);
}

} // namespace KxMobile
