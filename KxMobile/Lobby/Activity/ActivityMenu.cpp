/*
 * Adds a sliding highlight to a tab menu. The highlight is itself a menu item, kept behind the
 * tabs and hidden until the first selection; each selection moves it to the chosen tab.
 */
#include "KxMobile/Lobby/Activity/ActivityMenu.h"

#include "Engine/Actions/Actions.h"
#include "KxMobile/Lobby/ResourceNames/Activity.h"

using namespace Engine;
using ResourceNames::PIC_ACTIVITY_PANEL_BUTTON_SLIDER;

namespace KxMobile
{
namespace
{
constexpr int SLIDER_Z = -1;
constexpr float SLIDE_SECONDS = 0.1F;
} // namespace

Ref<ActivityMenu> ActivityMenu::create(const Items& items)
{
    auto menu = adoptRef(new ActivityMenu);
    menu->initWithArray(items);
    menu->m_slider =
        menu->add(MenuItemImage::create(PIC_ACTIVITY_PANEL_BUTTON_SLIDER, PIC_ACTIVITY_PANEL_BUTTON_SLIDER), SLIDER_Z);
    menu->m_slider->setVisible(false);
    menu->m_slider->setEnabled(false); // or it would take the touches of the tab it lies behind
    return menu;
}

void ActivityMenu::SelectEffect(MenuItemImageTag* item)
{
    // A position means the same spot for both only if their anchors agree, so the tab's anchor is
    // taken over before moving to its position.
    m_slider->setAnchorPoint(item->getAnchorPoint());
    m_slider->setVisible(true);
    // Ends a slide still under way, or two moves would pull the highlight to different tabs.
    m_slider->stopAllActions();
    m_slider->runAction(MoveTo::create(SLIDE_SECONDS, item->getPosition()));
}

} // namespace KxMobile
