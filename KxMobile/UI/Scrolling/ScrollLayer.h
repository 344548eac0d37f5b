#pragma once

#include "Engine/Nodes/Layer.h"

/// Pages side by side, numbered from 1. A drag of more than a third of a page turns to the next or the previous one.
class ScrollLayer : public Engine::Layer
{
public:
    /// A page is the design width less `inset`, so that much of the next page shows.
    [[nodiscard]] static Engine::Ref<ScrollLayer> layerWithLayers(const std::vector<Engine::Ref<Engine::Layer>>& pages,
                                                                  int inset);
    /// Has every scroll layer ignore touches, until one of them leaves the scene.
    static void SetAllDisabled(bool disabled) { m_allDisabled = disabled; }

    [[nodiscard]] int getCurrentPage() const { return m_page; }
    /// Goes to the page, or to the nearest that exists.
    void moveToPage(int page);
    void moveToNextPage() { moveToPage(m_page + 1); }
    void moveToPreviousPage() { moveToPage(m_page - 1); }

    void onExit() override;
    bool onTouchBegan(const Engine::Touch& touch) override;
    void onTouchMoved(const Engine::Touch& touch) override;
    void onTouchEnded(const Engine::Touch& touch) override;
    void onTouchCancelled(const Engine::Touch& touch) override;

private:
    [[nodiscard]] float RestingX() const { return static_cast<float>(m_pageWidth * (1 - m_page)); }

    static inline bool m_allDisabled = false;
    int m_pageWidth = 0;
    int m_pageCount = 0;
    int m_page = 1;
};
