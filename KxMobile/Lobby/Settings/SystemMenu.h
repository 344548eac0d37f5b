#pragma once

#include "Engine/Nodes/Node.h"
#include "KxMobile/Platform/ResourceNames/ButtonPictures.h"
#include "KxMobile/Platform/ResourceNames/Sounds.h"

#include <functional>
#include <string>

namespace Engine
{
class Menu;
class MenuItemImage;
} // namespace Engine

namespace KxMobile
{

struct SystemMenuEntry
{
    std::string clickSound = ResourceNames::SOUND_SYSTEM_BTN;
    /// The leave button's action. The panel stays open.
    std::function<void()> onLeave{};
};

/// The settings panel that drops out of the top right corner of the lobby and of the table: music, sound, vibration,
/// and a leave button. It places itself, so its parent must sit at the origin. Engine thread only.
class SystemMenu : public Engine::Node
{
public:
    static constexpr int TOUCH_PRIORITY = -131;
    /// The button with which an owner calls Switch.
    static constexpr ResourceNames::ButtonPictures BUTTON{"CommonUI_System_Normal.png", "CommonUI_System_Selected.png"};

    /// Builds the panel, closed. Call it once.
    void Init(const SystemMenuEntry& entry);

    /// Opens or closes the panel, with a click.
    void Switch();
    [[nodiscard]] bool GetIsOpen() const { return m_isOpen; }
    void ResetTouchPriority(int priority);

private:
    void Open();
    void Close();
    void OnClickMusic();
    void OnClickSound();
    void OnClickShock();
    void ShowSettings();
    void Click() const;

    SystemMenuEntry m_entry;
    Engine::Menu* m_menu = nullptr;
    Engine::MenuItemImage* m_music = nullptr;
    Engine::MenuItemImage* m_sound = nullptr;
    Engine::MenuItemImage* m_shock = nullptr;
    bool m_isOpen = false;
};

} // namespace KxMobile
