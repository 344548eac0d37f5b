#pragma once

#include "Engine/Nodes/Node.h"
#include "KxMobile/Lobby/News/NewsPageEntry.h"

namespace Engine
{
class Label;
class Menu;
class MenuItemToggle;
} // namespace Engine

namespace KxMobile
{

class LabelShadow;
class WebSprite;

/// What the news panel shows while it is open: a tab for each page, the current page, and that page's buttons.
class NewsWindow : public Engine::Node
{
public:
    /// Either may destroy the window.
    struct Handlers
    {
        std::function<void(const NewsButton&)> onButton;
        std::function<void()> onClose;
    };

    /// Shows the first page; there must be one.
    NewsWindow(std::vector<NewsPageEntry> pages, Handlers handlers);

    /// What a tap on that tab does; an index past the last tab changes nothing.
    void OnPageMenuClick(std::size_t index);

private:
    void CreateFrame();
    void CreatePageMenu();
    void ShowCurrentPage();
    void SetContent(const NewsPageEntry& page);
    /// A text page: a small picture beside the lines.
    void SetMixContent(const NewsPageEntry& page);
    /// A picture page: the picture over the whole page.
    void SetImgContent();
    void MovePicture(Engine::Node* holder, Engine::Point place, Engine::Size target);
    void SetLines(const std::vector<std::string>& lines);
    void SetButtonMenu(const std::vector<NewsButton>& buttons);

    std::vector<NewsPageEntry> m_pages;
    Handlers m_handlers;
    std::size_t m_current = 0;

    Engine::Node* m_background = nullptr;
    std::vector<Engine::MenuItemToggle*> m_tabs;
    Engine::Node* m_slider = nullptr;
    /// Holds all of a text page.
    Engine::Node* m_adFrame = nullptr;
    /// Lies behind a picture page.
    Engine::Node* m_backdrop = nullptr;
    Engine::Ref<WebSprite> m_picture;
    LabelShadow* m_title = nullptr;
    Engine::Label* m_time = nullptr;
    Engine::Node* m_textArea = nullptr;
    Engine::Menu* m_buttons = nullptr;
};

} // namespace KxMobile
