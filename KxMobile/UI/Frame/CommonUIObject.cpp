/*
 * Passes a panel's requests on to its manager and keeps its shown flag and badge number. Show()
 * merely queues; the manager answers from Process() with StartShowAction(), and Hide() leaves the
 * flag to HideActionFinished().
 */
#include "KxMobile/UI/Frame/CommonUIObject.h"

#include "KxMobile/Platform/ResourceNames/Sounds.h"
#include "KxMobile/Platform/Sound/SoundController.h"
#include "KxMobile/UI/Frame/CommonUIMgr.h"

void CommonUIObject::UpdateCommonUIViewWithObject()
{
    if (CommonUIMgr* manager = GetManager())
        manager->UpdateCommonUIViewDefault();
}

void CommonUIObject::StartShowAction()
{
    // Set before ShowObject(), so that a panel which finishes hiding within that call ends as not
    // shown.
    m_shown = true;
    ShowObject();
}

void CommonUIObject::Show()
{
    if (CommonUIMgr* manager = GetManager())
        manager->HideOtherObjects(this);
}

void CommonUIObject::Hide()
{
    if (!GetManager())
        return;
    SoundController::Instance().PlaySoundWithNormalVolume(ResourceNames::SOUND_BUTTON);
    HideObject();
}

void CommonUIObject::SetManager(CommonUIMgr* manager)
{
    m_manager = manager;
}

void CommonUIObject::UpdateCommonUIObjectNumber(int number)
{
    // Kept even without a manager, for the next rebuild to pick up.
    m_badgeNumber = number;
    if (CommonUIMgr* manager = GetManager())
        manager->UpdateCommonUIObjectNumber(this, number);
}
