#pragma once

#include "Engine/Nodes/Layer.h"
#include "Engine/Services/Subscription.h"

/// A full-screen page that slides in from the right and out to the left. A derived page builds its content in
/// Create(), and loses what it gave to addChildDynamicLayer() each time it is hidden.
class SwitchLayer : public Engine::Layer
{
public:
    explicit SwitchLayer(std::string name);

    /// Slides in, and then posts EVENT_SWITCHLAYER_OUT_END. Ignored while the page slides.
    virtual void RunShow();
    /// Slides out, and then posts EVENT_SWITCHLAYER_RETURN_END. Ignored while the page slides.
    virtual void RunHide();
    virtual void OnEventEnterScreen(Engine::Object* sender);
    virtual void OnEventOutScreen(Engine::Object* sender);
    virtual void Create() {}
    virtual void Destroy() {}
    /// Called in every frame in which the page is shown and at rest.
    virtual void Update() {}

    // Without sliding.
    void Show();
    void Hide();

    void addChildDynamicLayer(const Engine::Ref<Engine::Node>& node) { m_content->addChild(node); }
    /// Whether the page is in the scene and sliding. This hides Node's.
    [[nodiscard]] bool isRunning() const { return m_state != State::IDLE && Layer::isRunning(); }

    void visit() override;

private:
    enum class State
    {
        ENTER_REQUESTED,
        LEAVE_REQUESTED,
        SLIDING,
        ENTERED,
        IDLE
    };

    void Open(float x);
    void Close();

    State m_state = State::IDLE;
    std::string m_name;
    Engine::Layer* m_content;
    Engine::Subscription m_entered;
    Engine::Subscription m_left;
};
