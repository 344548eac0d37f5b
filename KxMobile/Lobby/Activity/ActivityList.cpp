/*
 * Sets up the table that both pages of the activity panel share, and gives them a way to report to
 * the panel through the notification centre.
 */
#include "KxMobile/Lobby/Activity/ActivityList.h"

#include "Engine/Services/NotificationCenter.h"
#include "KxMobile/Lobby/Activity/ActivityLook.h"

using namespace Engine;

namespace KxMobile
{
namespace
{
constexpr Point LIST_POINT{0.5, 0.04};
} // namespace

ActivityList::ActivityList(const Rect& area, Size panelSize)
{
    Node::setAnchorPoint({0.5, 0});
    Node::setPosition(panelSize.pointAt(LIST_POINT));
    // Turns design pixels into the engine's units: at a scale factor of 2, 895 by 400 becomes
    // 447.5 by 200. The area's origin is not used.
    Node::setContentSize(area.size / GetScaleFactor());

    m_table =
        add(BaseTableView::create(getContentSize(), BaseTableView::Direction::VERTICAL, ActivityLook::PANEL_PRIORITY));
    m_table->SetTouchEnable(true);
    m_table->SetTableAnchorPoint({});
    m_table->SetTablePosition({});
}

void ActivityList::Post(const char* event)
{
    NotificationCenter::instance().post(event, this);
}

} // namespace KxMobile
