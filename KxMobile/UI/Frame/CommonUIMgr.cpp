/*
 * Keeps two collections: the registered panels, whose order is that of the icons, and a queue of
 * those waiting to open. A click on an icon calls the panel's Show(), which comes back to
 * HideOtherObjects() to be queued; a later Process() takes one panel out and starts it. Whether a
 * panel is open is known only to the panel itself, so the queue moves on once the open one has
 * cleared its flag.
 */
#include "KxMobile/UI/Frame/CommonUIMgr.h"

#include "KxMobile/Platform/Sound/SoundController.h"

#include <algorithm>
#include <utility>

using namespace Engine;

Ref<CommonUIMgr> CommonUIMgr::CreateCommonUIMgr(CommonUIHost& host)
{
    return adoptRef(new CommonUIMgr(host));
}

void CommonUIMgr::AddObjectToMgr(CommonUIObject* object)
{
    if (!object)
        return;
    // Adding a panel again keeps its single entry and its place in the row.
    if (std::find(m_objects.begin(), m_objects.end(), object) == m_objects.end())
        m_objects.emplace_back(object);
    object->SetManager(this);
}

void CommonUIMgr::RemoveObjectFromMgr(const CommonUIObject* object)
{
    // The object may die with this reference and call again, so the list is put right first.
    const auto found = std::find(m_objects.begin(), m_objects.end(), object);
    if (found == m_objects.end())
        return;
    const Ref<CommonUIObject> removed = *found;
    m_objects.erase(found);
}

void CommonUIMgr::CleanObjects()
{
    // The list is already empty when the references are released at the end of the function, so a
    // panel that dies there and calls back finds nothing to remove.
    const auto removed = std::exchange(m_objects, {});
    m_showQueue.Clear();
}

void CommonUIMgr::HideOtherObjects(CommonUIObject* object)
{
    // Repeated clicks on a waiting panel's icon therefore open it once.
    if (m_enabled && !object->IsObjectShow() && !m_showQueue.Contains(object))
        m_showQueue.PushBack(object);
}

void CommonUIMgr::Process()
{
    // Tested before anything is popped, so a panel that has to wait keeps its place at the head of
    // the queue.
    if (m_host.HasQueuedMessageBox() || !m_host.IsShowAllowed() || IsObjectShow() || !m_enabled)
        return;
    // This reference keeps the panel alive through the calls below, even if it unregisters itself
    // while opening.
    Ref<CommonUIObject> object;
    if (!m_showQueue.TryPopFront(object))
        return;

    if (!m_showSound.empty())
        SoundController::Instance().PlaySoundWithNormalVolume(m_showSound);
    object->StartShowAction();
    m_host.SendAnalyticsEvent("Lobby", "Show", object->getObjectName(), 0);
}

bool CommonUIMgr::IsObjectShow() const
{
    return std::any_of(m_objects.begin(), m_objects.end(), [](const auto& object) { return object->IsObjectShow(); });
}

bool CommonUIMgr::HideAllObjects()
{
    // Hide() may lead a panel to unregister itself, which would upset a loop over m_objects, so
    // the loop runs over a copy that holds its own references.
    auto shown = m_objects;
    std::erase_if(shown, [](const auto& object) { return !object->IsObjectShow(); });
    for (const auto& object : shown)
        object->Hide();
    return !shown.empty();
}

void CommonUIMgr::UpdateCommonUIObjectNumber(const CommonUIObject* object, int number)
{
    const auto found = std::find(m_objects.begin(), m_objects.end(), object);
    // The view knows icons only by index, so this holds as long as the row was last built from the
    // list as it is now: rebuild it after adding or removing a panel.
    if (m_view && found != m_objects.end())
        m_view->UpdateCommonUINumber(static_cast<std::size_t>(found - m_objects.begin()), number);
}

void CommonUIMgr::UpdateCommonUIViewDefault()
{
    std::vector<CommonUIView::ImageBtnEvent> events;
    for (CommonUIObject* object : m_objects)
    {
        events.push_back({.isFocus = object->GetUIIsFocus(),
                          .callback = guarded(object, [object](MenuItem*) { object->Show(); }),
                          .additionNode = object->GetUIAdditionNode(),
                          .normalImage = object->GetUINormalImage(),
                          .selectedImage = object->GetUISelectedImage(),
                          .disabledImage = object->GetUIDisableImage(),
                          .caption = object->GetUIDisplayName(),
                          .badgeNumber = object->GetBadgeNumber()});
    }
    UpdateCommonUIViewWithObject(events);
}

void CommonUIMgr::UpdateCommonUIViewWithObject(const std::vector<CommonUIView::ImageBtnEvent>& events)
{
    if (!m_view)
    {
        m_view = CommonUIView::CreateCommonUIView();
        addChild(m_view);
    }
    m_view->UpdateCommonUIView(events);
}
