#pragma once

#include "Engine/Labels/Label.h"
#include "Engine/Nodes/Layer.h"
#include "Vaskor/Singleton.h"

/// The "Loading..." overlay. It is drawn above every scene, outlasts a change of scene, and blocks all touches.
class LoadingView : public Engine::Layer, public Vaskor::Singleton<LoadingView>
{
public:
    static constexpr int TOUCH_PRIORITY = -1128;

    LoadingView();

    /// Covers the screen from the next frame on.
    void Loading();
    /// The same, but the scene shows through.
    void AlphaLoading();
    void UnLoading();
    /// Hides after that many seconds. Ignored unless the overlay is up, and while an earlier delay runs.
    void UnLoading(float delay);
    /// True from the first frame that shows the overlay.
    [[nodiscard]] virtual bool getIsLoading() const { return m_loading; }

    void SetLoadingText(const std::string& text);
    /// Adds to the texts of which each showing picks one.
    void PushText(const std::string& text) { m_texts.push_back(text); }

    void visit() override;

private:
    void ShowLoading();

    Engine::Sprite* m_picture;
    Engine::Sprite* m_band;
    Engine::Sprite* m_ring;
    Engine::Sprite* m_icon;
    Engine::Label* m_label;
    std::vector<Engine::Ref<Engine::SpriteFrame>> m_icons;
    std::vector<std::string> m_texts;
    bool m_loading = false;
    bool m_translucent = false;
    bool m_showPending = false;
};
