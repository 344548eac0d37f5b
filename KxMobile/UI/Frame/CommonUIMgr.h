#pragma once

#include "KxMobile/UI/Frame/CommonUIHost.h"
#include "KxMobile/UI/Frame/CommonUIObject.h"
#include "KxMobile/UI/Frame/CommonUIView.h"
#include "Vaskor/Concurrent/ConcurrentDeque.h"

/// Draws the icon row of the registered panels, and shows those that ask for it one at a time. It keeps a panel alive
/// while that is registered or queued, but does not put it in the scene.
class CommonUIMgr : public Engine::Node
{
public:
    /// The host must outlive the manager.
    [[nodiscard]] static Engine::Ref<CommonUIMgr> CreateCommonUIMgr(CommonUIHost& host);

    // These do not redraw the row.
    void AddObjectToMgr(CommonUIObject* object);
    void RemoveObjectFromMgr(const CommonUIObject* object);
    void CleanObjects();

    /// Queues the object, unless it is shown or queued. Despite the name, nothing is hidden.
    void HideOtherObjects(CommonUIObject* object);
    /// Shows the next queued object, once nothing else is in the way. The owner calls it regularly.
    void Process();
    [[nodiscard]] bool IsObjectShow() const;
    /// Returns whether any was shown.
    bool HideAllObjects();

    /// A disabled manager neither queues nor shows; what is queued stays so.
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    [[nodiscard]] bool IsEnabled() const { return m_enabled; }
    /// Played as an object is shown.
    void SetShowSound(const std::string& sound) { m_showSound = sound; }

    void UpdateCommonUIObjectNumber(const CommonUIObject* object, int number);
    /// Rebuilds the row from the registered objects.
    void UpdateCommonUIViewDefault();
    void UpdateCommonUIViewWithObject(const std::vector<CommonUIView::ImageBtnEvent>& events);

private:
    explicit CommonUIMgr(CommonUIHost& host) : m_host(host) {}

    CommonUIHost& m_host;
    Vaskor::ConcurrentDeque<Engine::Ref<CommonUIObject>> m_showQueue;
    std::vector<Engine::Ref<CommonUIObject>> m_objects;
    Engine::Ref<CommonUIView> m_view;
    bool m_enabled = true;
    std::string m_showSound;
};
