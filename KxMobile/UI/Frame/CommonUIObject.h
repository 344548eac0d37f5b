#pragma once

#include "Engine/Nodes/Node.h"

class CommonUIMgr;

/// Base of the lobby's panels. Each has a button in the icon row, and is hidden, queued or shown.
class CommonUIObject : public Engine::Node
{
public:
    /// The name under which analytics hears of it.
    [[nodiscard]] virtual std::string getObjectName() const { return m_objectName; }
    virtual void setObjectName(const std::string& name) { m_objectName = name; }

    virtual void ShowObject() = 0;
    /// Must lead to HideActionFinished(), or no other panel will ever open.
    virtual void HideObject() = 0;

    // The button in the icon row. Without a normal picture there is none.
    [[nodiscard]] virtual std::string GetUINormalImage() = 0;
    [[nodiscard]] virtual std::string GetUISelectedImage() { return {}; }
    [[nodiscard]] virtual std::string GetUIDisableImage() { return {}; }
    [[nodiscard]] virtual std::string GetUIDisplayName() { return {}; }
    /// A decoration that becomes the button's child.
    [[nodiscard]] virtual Engine::Ref<Engine::Node> GetUIAdditionNode() { return nullptr; }
    /// Whether the button rocks to draw the eye.
    [[nodiscard]] virtual bool GetUIIsFocus() { return false; }

    /// Has the icon row rebuilt.
    virtual void UpdateCommonUIViewWithObject();
    /// The manager calls it when this panel's turn has come.
    virtual void StartShowAction();
    virtual void ShowActionFinished() { UpdateCommonUIViewWithObject(); }
    virtual void HideActionFinished() { m_shown = false; }

    // Both do nothing without a manager.
    /// Queues the panel to be shown.
    void Show();
    void Hide();
    [[nodiscard]] bool IsObjectShow() const { return m_shown; }
    /// For a panel that is opened past the queue.
    void SetObjectShow(bool isShown) { m_shown = isShown; }

    void SetManager(CommonUIMgr* manager);
    /// Null once the manager has died.
    [[nodiscard]] CommonUIMgr* GetManager() const { return m_manager.get(); }

    /// Sets the number on the button's badge; 0 shows none.
    void UpdateCommonUIObjectNumber(int number);
    [[nodiscard]] int GetBadgeNumber() const { return m_badgeNumber; }

private:
    std::string m_objectName;
    Engine::WeakRef<CommonUIMgr> m_manager;
    bool m_shown = false;
    int m_badgeNumber = 0;
};
