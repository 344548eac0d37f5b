/*
 * Runs a page through a small state machine. RunShow() and RunHide() leave a request, visit()
 * starts the slide for it, and a notification with this page as sender reports the slide's end.
 * After entering, the page stays in ENTERED until the next visit() makes it idle; after leaving,
 * it is closed at once. Requests are taken when idle, and Update() runs just then.
 */
#include "KxMobile/UI/Overlays/SwitchLayer.h"

#include "Engine/Services/Log.h"
#include "Engine/Services/NotificationCenter.h"
#include "KxMobile/Platform/ResourceNames/Identity.h"
#include "KxMobile/UI/Actions/CommonAction.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Placement.h"

using namespace Engine;
using KxMobile::CommonAction;

namespace
{
constexpr float SLIDE_SECONDS = 0.3F;
constexpr auto SLIDE_EASE = CommonAction::EASE_TYPE::BACK_IN;
} // namespace

SwitchLayer::SwitchLayer(std::string name)
    : m_name(std::move(name)), m_content(KxMobile::AddAt(this, Layer::create(), DisplayFix::Center()))
{
    m_content->ignoreAnchorPointForPosition(false);
    auto& notifications = NotificationCenter::instance();
    m_entered = notifications.observe(ResourceNames::EVENT_ENTER_SCREEN,
                                      [this](Object* sender) { OnEventEnterScreen(sender); });
    m_left =
        notifications.observe(ResourceNames::EVENT_OUT_SCREEN, [this](Object* sender) { OnEventOutScreen(sender); });
}

void SwitchLayer::RunShow()
{
    if (m_state != State::IDLE)
        return;
    Open(CommonAction::OFF_SCREEN.x);
    // Set after Open(), which resets the state to IDLE.
    m_state = State::ENTER_REQUESTED;
}

void SwitchLayer::RunHide()
{
    if (m_state != State::IDLE)
        return;
    setTouchEnabled(false);
    stopAllActions();
    m_state = State::LEAVE_REQUESTED;
}

void SwitchLayer::OnEventEnterScreen(Object* sender)
{
    // All pages observe the same event, so those of other senders are dropped.
    if (sender != this)
        return;
    log("SwitchLayer::OnEventEnterScreen : %s", m_name.c_str());
    // ENTERED is not IDLE, so RunHide() is still ignored until the next visit().
    m_state = State::ENTERED;
    setTouchEnabled(true);
    stopAllActions();
    NotificationCenter::instance().post(ResourceNames::EVENT_SWITCHLAYER_OUT_END, this);
}

void SwitchLayer::OnEventOutScreen(Object* sender)
{
    if (sender != this)
        return;
    log("SwitchLayer::OnEventOutScreen : %s", m_name.c_str());
    // Closed before the post, so an observer finds the page idle and may call RunShow() again.
    Close();
    NotificationCenter::instance().post(ResourceNames::EVENT_SWITCHLAYER_RETURN_END, this);
}

void SwitchLayer::Show()
{
    Open(0);
}

void SwitchLayer::Hide()
{
    Close();
    setPositionX(CommonAction::OFF_SCREEN.x);
}

// Both cut any slide short, after which nothing else would bring the page to rest.
void SwitchLayer::Open(float x)
{
    m_state = State::IDLE;
    Create();
    setTouchEnabled(true);
    setVisible(true);
    stopAllActions();
    setPositionX(x);
}

void SwitchLayer::Close()
{
    m_state = State::IDLE;
    // These nodes have left the page by the time Destroy() runs, so an override must not count on
    // finding them there.
    m_content->removeAllChildren();
    Destroy();
    setTouchEnabled(false);
    setVisible(false);
    stopAllActions();
}

void SwitchLayer::visit()
{
    if (m_state == State::ENTERED)
    {
        m_state = State::IDLE;
        return Layer::visit();
    }
    if (!isVisible())
        return;

    // The page is drawn before a requested slide starts, so an entering page is first drawn off
    // screen.
    Layer::visit();
    if (m_state == State::ENTER_REQUESTED)
    {
        CommonAction::RunEnterScreen(this, SLIDE_SECONDS, SLIDE_EASE, true);
        m_state = State::SLIDING;
    }
    else if (m_state == State::LEAVE_REQUESTED)
    {
        CommonAction::RunOutScreen(this, SLIDE_SECONDS, CommonAction::ACTION_DIRECTION::LEFT, SLIDE_EASE, true);
        m_state = State::SLIDING;
    }
    else if (m_state == State::IDLE)
    {
        Update();
    }
}
