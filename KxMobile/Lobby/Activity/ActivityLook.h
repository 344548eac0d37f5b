#pragma once

#include "Engine/Labels/BitmapLabel.h"
#include "Engine/Labels/Label.h"
#include "Engine/Menus/Menu.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Placement.h"
#include "KxMobile/UI/Sprites/Picture.h"

namespace KxMobile
{
struct PortalUrl;
class WebSprite;
} // namespace KxMobile

/// The pieces from which the activity panel, its rows and the marquee are put together.
namespace KxMobile::ActivityLook
{

inline constexpr int PANEL_PRIORITY = Engine::Menu::DEFAULT_TOUCH_PRIORITY - 1;
inline constexpr int BUTTON_PRIORITY = PANEL_PRIORITY - 1;
inline constexpr Engine::Color3 INK{5, 58, 62};

/// A text's place, in fractions of its parent, and its look, in design pixels.
struct TextSpot
{
    Engine::Point at;
    Engine::Point anchor;
    float fontSize;
    Engine::Color3 color;
    /// A wider text is shrunk to this.
    float width;
};

/// Adds the child at a fraction of the parent's size, and returns it.
template <typename T>
T* Put(Engine::Node* parent, const Engine::Ref<T>& child, Engine::Point fraction, Engine::Point anchor = ANCHOR_CENTER)
{
    return AddAt(parent, child, GetPercentPoint(parent, fraction), anchor);
}

Engine::Label* PutLabel(Engine::Node* parent, const TextSpot& spot, const std::string& text = {});
void SetText(Engine::Label* label, const TextSpot& spot, const std::string& text);
/// Puts the button into a menu of its own, which takes touches before the panel and its lists; returns the menu.
Engine::Menu* PutButton(Engine::Node* parent, const Engine::Ref<Engine::MenuItem>& button, Engine::Point fraction);
/// The open chest that claims a box.
[[nodiscard]] Engine::Ref<Engine::MenuItem> GetBoxButton(Engine::MenuItem::Callback callback);

/// The picture at the left of a row.
WebSprite* PutRowIcon(Engine::Node* row, const std::string& file);
/// The same for a picture of the portal's, from the address that the configuration has under `key` or else from the
/// built-in one. A stand-in shows until it has come.
WebSprite* PutWebIcon(Engine::Node* row, const std::string& key, const PortalUrl& builtIn, const std::string& name);
/// The size of a row with that background, and a gap of so many design pixels above it.
[[nodiscard]] Engine::Size RowSize(const Engine::Node& background, float gap);

/// The tag that tells whether a row is in progress or complete.
struct Status
{
    static Status PutOn(Engine::Node* row, Engine::Point fraction, Engine::Point anchor, float fontSize);
    void Set(bool isComplete) const;

    Engine::Sprite* plate = nullptr;
    Engine::Label* label = nullptr;
};

/// "3/10".
[[nodiscard]] std::string ProgressText(std::uint32_t value, std::uint32_t target);
/// A text of the portal's in UTF-8, with the currency named in the player's language.
[[nodiscard]] std::string PortalText(const std::wstring& text);
/// Whether a prize of that kind reads "X 3" rather than as an amount.
[[nodiscard]] bool IsCountedInPieces(std::uint8_t prizeKind);

} // namespace KxMobile::ActivityLook
