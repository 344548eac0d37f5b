/*
 * Plays queued messages one after another, driven by visit(). While the background is hidden the
 * marquee counts as free, so visit() takes the next message and Play starts its fades; the closing
 * Hide frees it again. Switching the show off, or destroying the view, returns a message that is
 * still playing to the queue.
 */
#include "KxMobile/Lobby/Activity/Marquee/ActivityMessageView.h"

#include "Engine/Actions/Actions.h"
#include "KxMobile/Lobby/Activity/ActivityLook.h"
#include "KxMobile/Lobby/ResourceNames/Activity.h"

using namespace Engine;
using namespace ResourceNames;
using namespace KxMobile::ActivityLook;

namespace KxMobile
{
namespace
{

constexpr float DROP_FROM_TOP = 100;
constexpr Point ICON_POINT{0.1, 0.5};
constexpr TextSpot TITLE{{0.174, 0.5}, {0, 0.5}, 40, INK, 380};
constexpr TextSpot TEXT{{0.96, 0.5}, {1, 0.5}, 35, Colors::BLUE, 92};
constexpr float FADE_SECONDS = 0.3F;
constexpr float HOLD_SECONDS = 2;

} // namespace

Ref<ActivityMessageView> ActivityMessageView::create()
{
    return adoptRef(new ActivityMessageView);
}

ActivityMessageView::ActivityMessageView()
    : m_background(
          AddAt(this, Picture(PIC_ACTIVITY_MESSAGE_BG), DisplayFix::Top() - Point(0, RescaleValue(DROP_FROM_TOP)))),
      m_icon(Put(m_background, Picture(PIC_ACTIVITY_PANEL_BUTTON_BOX_MISSION), ICON_POINT)),
      m_title(PutLabel(m_background, TITLE)), m_text(PutLabel(m_background, TEXT))
{
    m_background->setVisible(false);
    m_background->setOpacity(0);
    // A new view turns the show on, even if it was switched off before.
    ActivityMessage::Instance()->SetEnableShow(true);
}

ActivityMessageView::~ActivityMessageView()
{
    GiveBack();
}

void ActivityMessageView::visit()
{
    Node::visit();

    ActivityMessage& queue = *ActivityMessage::Instance();
    if (!queue.IsShowEnabled())
    {
        if (GiveBack())
            Run(Sequence::create({FadeOut::create(FADE_SECONDS), Hide::create()}));
    }
    else if (ActivityMessageEntry entry; !m_background->isVisible() && queue.GetMessage(entry))
    {
        Play(entry);
    }
}

void ActivityMessageView::Play(const ActivityMessageEntry& entry)
{
    m_entry = entry;
    m_icon->initWithFile(entry.type == ActivityMessageEntry::MessageType::BOX_MISSION
                             ? PIC_ACTIVITY_PANEL_BUTTON_BOX_MISSION
                             : PIC_ACTIVITY_PANEL_BUTTON_PRIZE_ACTIVITY);
    SetText(m_title, TITLE, entry.title);
    SetText(m_text, TEXT, entry.text);
    // At once, so that the message counts as playing even if no action ever steps.
    m_background->setVisible(true);
    // Show comes first because the last message's Hide left the icon and the labels hidden too.
    // The whole run lasts 0.3 + 2 + 0.3 = 2.6 seconds.
    Run(Sequence::create({Show::create(), FadeIn::create(FADE_SECONDS), DelayTime::create(HOLD_SECONDS),
                          FadeOut::create(FADE_SECONDS), Hide::create()}));
}

void ActivityMessageView::Run(const Ref<Action>& action)
{
    for (Node* node : std::initializer_list<Node*>{m_background, m_icon, m_title, m_text})
    {
        node->stopAllActions();
        node->runAction(action->copy());
    }
}

bool ActivityMessageView::GiveBack()
{
    ActivityMessage* queue = ActivityMessage::Instance(); // null as the process ends
    // m_entry is still set after a message has played to its end, so the visible background tells
    // whether it was cut short.
    if (!queue || !m_entry || !m_background->isVisible())
        return false;
    // It joins the end of the queue, behind the messages already waiting.
    queue->AddMessage(*m_entry);
    // The background stays visible during the fade-out, so without this the next visit() would
    // queue the message again and restart the fade.
    m_entry.reset();
    return true;
}

} // namespace KxMobile
