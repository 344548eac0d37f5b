#pragma once

#include "Engine/Menus/MenuItem.h"

/// The banner across the top of the lobby, with its row of icons.
class CommonUIView : public Engine::Node
{
public:
    /// One icon.
    struct ImageBtnEvent
    {
        /// Draws the back button in place of the pictures below.
        bool isBack = false;
        bool isFocus = false;
        Engine::MenuItem::Callback callback;
        Engine::Ref<Engine::Node> additionNode;
        /// An icon without one takes no place in the row.
        std::string normalImage;
        std::string selectedImage;
        std::string disabledImage;
        std::string caption;
        int badgeNumber = 0;
    };

    [[nodiscard]] static Engine::Ref<CommonUIView> CreateCommonUIView();

    void UpdateCommonUIView(const std::vector<ImageBtnEvent>& events);
    /// Redraws the badge of the event at that index; false when it has no icon.
    bool UpdateCommonUINumber(std::size_t index, int number);
    /// Replaces the node's children by a badge, which shows at most 99 and nothing below 1.
    static void UpdateIconNumOnNode(Engine::Node* node, int number);
    /// The handler for the banner's system button, which has no action of its own in this game.
    void ClickSystemBtn(Engine::MenuItem* sender);

private:
    CommonUIView();

    Engine::Node* m_row;
    /// One for each event; null where there is no icon.
    std::vector<Engine::Node*> m_badges;
    std::vector<Engine::Ref<Engine::Node>> m_additions;
};
