/*
 * A panel of three switches and a leave button that grows and slides out near the screen's top
 * right corner. The switches keep no state here: a click flips the value in UserPreferences,
 * passes it on to the sound or the vibration, and has ShowSettings redraw the pictures from the
 * preferences. Init makes the menu and the items that the other methods use, so it must come
 * first. After that Switch flips m_isOpen and starts the matching animation.
 */
#include "KxMobile/Lobby/Settings/SystemMenu.h"

#include "Engine/Actions/Actions.h"
#include "Engine/Menus/MenuItemImage.h"
#include "Engine/Nodes/Sprite.h"
#include "KxMobile/Common/Facades/DeviceCross.h"
#include "KxMobile/Platform/Settings/UserPreferences.h"
#include "KxMobile/Platform/Sound/SoundController.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Menus/MenuWithPriority.h"
#include "KxMobile/UI/Placement.h"
#include "KxMobile/UI/Sprites/Picture.h"

using namespace Engine;

namespace KxMobile
{
namespace
{

// From the screen's top right corner, in design pixels.
constexpr Point CLOSED_OFFSET{-4, -210};
// The open place is 425 design pixels below the closed one, which is the length of the slide.
constexpr Point OPEN_OFFSET{-4, -635};
constexpr float SWITCH_SECONDS = 0.1F;

// Fractions of the panel.
constexpr Point MUSIC_POINT{0.5, 0.867};
constexpr Point SOUND_POINT{0.5, 0.62};
constexpr Point SHOCK_POINT{0.5, 0.373};
constexpr Point LEAVE_POINT{0.5, 0.126};

struct TogglePictures
{
    const char* on;
    const char* off;
};

constexpr TogglePictures MUSIC{"CommonUI_System_Music_On.png", "CommonUI_System_Music_Off.png"};
constexpr TogglePictures SOUND{"CommonUI_System_Sound_On.png", "CommonUI_System_Sound_Off.png"};
constexpr TogglePictures SHOCK{"CommonUI_System_Shock_On.png", "CommonUI_System_Shock_Off.png"};

Point FromCorner(Point offset)
{
    return DisplayFix::RightTop() + RescalePoint(offset);
}

// Both pictures are changed, or the item would show its former state while it is pressed.
void ShowToggle(MenuItemImage& item, const TogglePictures& pictures, bool isOn)
{
    const char* picture = isOn ? pictures.on : pictures.off;
    item.setNormalImage(Sprite::create(picture));
    item.setSelectedImage(Sprite::create(picture));
}

} // namespace

void SystemMenu::Init(const SystemMenuEntry& entry)
{
    // The entry is stored before the items are made, since the leave item takes its action from
    // it.
    m_entry = entry;
    setPosition(FromCorner(CLOSED_OFFSET));
    Node* panel = AddAt(this, Picture("CommonUI_System_Panel.png"), {}, {1, 0});
    m_menu = AddAt(panel, MenuWithPriority::menuWithItems(TOUCH_PRIORITY), {});

    // The same picture serves for normal and pressed. An empty action is allowed and makes the
    // item do nothing, so onLeave may be left unset.
    const auto addItem = [&](const char* picture, Point fraction, std::function<void()> action) {
        const auto item = MenuItemImage::create(picture, picture, [action = std::move(action)](MenuItem*) {
            if (action)
                action();
        });
        return AddAt(m_menu, item, DisplayFix::Percent(panel, fraction));
    };
    m_music = addItem(MUSIC.on, MUSIC_POINT, [this] { OnClickMusic(); });
    m_sound = addItem(SOUND.on, SOUND_POINT, [this] { OnClickSound(); });
    m_shock = addItem(SHOCK.on, SHOCK_POINT, [this] { OnClickShock(); });
    m_shock->setDisabledImage(Sprite::create("CommonUI_System_Shock_Disabled.png"));
    addItem("CommonUI_System_Leave.png", LEAVE_POINT, m_entry.onLeave);

    // A device that isn't a phone gets a greyed switch that can't be clicked. This stands before
    // ShowSettings, which reads the vibration preference.
    if (!DeviceCross::Instance().CheckDeviceIsPhone())
    {
        UserPreferences::Instance().SuspendShock();
        m_shock->setEnabled(false);
    }
    ShowSettings();
    // Hidden, at scale zero and in the closed place is also how Close leaves the panel, and it
    // agrees with m_isOpen being false.
    setVisible(false);
    setScale(0);
}

void SystemMenu::Switch()
{
    m_isOpen = !m_isOpen;
    // A quick second press arrives while the last animation runs. Left alone, the two would pull
    // the panel both ways, and the Hide that ends a closing would hide a panel just opened.
    stopAllActions();
    if (m_isOpen)
        Open();
    else
        Close();
    Click();
}

void SystemMenu::ResetTouchPriority(int priority)
{
    m_menu->setTouchPriority(priority);
}

void SystemMenu::Open()
{
    setScale(0);
    setVisible(true);
    // The slide starts from wherever the panel stands, so after an interrupted closing it has a
    // shorter way to go in the same 0.1 seconds.
    runAction(
        Spawn::create({MoveTo::create(SWITCH_SECONDS, FromCorner(OPEN_OFFSET)), ScaleTo::create(SWITCH_SECONDS, 1)}));
}

void SystemMenu::Close()
{
    setScale(1);
    // Hide follows the Spawn in sequence; inside it, the panel would vanish before it had shrunk.
    runAction(Sequence::create(
        {Spawn::create({MoveTo::create(SWITCH_SECONDS, FromCorner(CLOSED_OFFSET)), ScaleTo::create(SWITCH_SECONDS, 0)}),
         Hide::create()}));
}

void SystemMenu::OnClickMusic()
{
    UserPreferences& preferences = UserPreferences::Instance();
    preferences.SetMusic(!preferences.GetMusic());
    SoundController::Instance().SetBackGroundMusicONOFF(preferences.GetMusic());
    Click();
    ShowSettings();
}

void SystemMenu::OnClickSound()
{
    UserPreferences& preferences = UserPreferences::Instance();
    preferences.SetSound(!preferences.GetSound());
    // The new setting is applied before the click, so the click is already played under it.
    SoundController::Instance().SetSoundONOFF(preferences.GetSound());
    Click();
    ShowSettings();
}

void SystemMenu::OnClickShock()
{
    UserPreferences& preferences = UserPreferences::Instance();
    preferences.SetShock(!preferences.GetShock());
    // Turning vibration on gives a sample of it; turning it off doesn't.
    if (preferences.GetShock())
        DeviceCross::Instance().VibrateMobile();
    Click();
    ShowSettings();
}

void SystemMenu::ShowSettings()
{
    const UserPreferences& preferences = UserPreferences::Instance();
    ShowToggle(*m_music, MUSIC, preferences.GetMusic());
    ShowToggle(*m_sound, SOUND, preferences.GetSound());
    ShowToggle(*m_shock, SHOCK, preferences.GetShock());
}

void SystemMenu::Click() const
{
    SoundController::Instance().PlaySoundWithNormalVolume(m_entry.clickSound);
}

} // namespace KxMobile
