#pragma once

#include "Engine/Menus/Menu.h"
#include "Engine/Menus/MenuItemSprite.h"
#include "Engine/Nodes/Sprite.h"

namespace KxMobile
{

/// Where an activity panel is.
enum class ActivityType
{
    LOBBY = 0,
    TABLE = 1
};

/// The icon that opens the activity panel, with the button that claims boxes. It starts hidden. Only that button takes
/// touches by itself.
class ActivityIcon : public Engine::Sprite
{
public:
    ActivityIcon(ActivityType type, Engine::MenuItem::Callback onGetBox);

    void ShowGetBoxBtn(bool show);
    /// The look of being pressed.
    void OnBtnIconClick(bool pressed);
    /// Keeps the button from taking touches while it lies under that node.
    void YieldTo(const Engine::Node& cover);

private:
    void InitInLobby(Engine::MenuItem::Callback onGetBox);
    void InitAtTable(Engine::MenuItem::Callback onGetBox);
    void PutChip(const char* picture, Engine::Point fraction);
    void ShowGetBoxBtnAtTable(bool show);
    void RestChip();

    ActivityType m_type;
    Engine::MenuItemSprite* m_chip = nullptr;
    Engine::Ref<Engine::MenuItem> m_getBox;
    Engine::Menu* m_getBoxMenu = nullptr;
    /// At the table only.
    Engine::Sprite* m_hotBadge = nullptr;
};

} // namespace KxMobile
