#pragma once

#include "KxMobile/UI/Frame/CommonUIObject.h"

#include <functional>

class MaskLayer;

/// A contest's page of the portal's web site, framed over the lobby. Message boxes wait while it shows, since the
/// shell's web view would cover them.
class RankWeb : public CommonUIObject
{
public:
    /// It starts hidden. An empty title shows none.
    [[nodiscard]] static Engine::Ref<RankWeb> Create(std::string framePicture, std::string address, std::string title);
    RankWeb(std::string framePicture, std::string address, std::string title);
    ~RankWeb() override;

    /// Called once the page has hidden; it may remove the page.
    void SetCloseCallback(std::function<void()> callback) { m_onClose = std::move(callback); }
    [[nodiscard]] virtual Engine::Color3 getTitleColor() const { return m_titleColor; }
    /// For the next showing.
    virtual void setTitleColor(Engine::Color3 color) { m_titleColor = color; }

    void ShowObject() override;
    void HideObject() override;
    [[nodiscard]] std::string GetUINormalImage() override { return "CommonUI_Rank_Normal.png"; }
    [[nodiscard]] std::string GetUISelectedImage() override { return "CommonUI_Rank_Selected.png"; }
    [[nodiscard]] std::string GetUIDisplayName() override;

private:
    /// Returns the close button.
    Engine::Node* CreateContent();
    void OnShowActionFinish(const Engine::Node* closeButton);
    void ClearContent();

    std::string m_framePicture;
    std::string m_address;
    std::string m_title;
    Engine::Color3 m_titleColor;
    std::function<void()> m_onClose;
    MaskLayer* m_mask;
    Engine::Node* m_content;
};
