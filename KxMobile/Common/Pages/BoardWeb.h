#pragma once

#include "KxMobile/Common/Facades/WebCorss.h"

#include <optional>

/// The two web pages of the news board: an advertisement above, the content below. Engine thread only.
class BoardWeb
{
public:
    void LoadWeb();
    /// Each shows its page at a rectangle of the scene, if the pages are loaded.
    void SetUpperUrl(const Engine::Rect& rect);
    void SetContentUrl(const Engine::Rect& rect);
    void HiddenWeb();
    void RemoveWeb() { m_views.reset(); }

private:
    struct Views
    {
        KxMobile::WebCorss advertisement;
        KxMobile::WebCorss content;
    };

    std::optional<Views> m_views;
};
