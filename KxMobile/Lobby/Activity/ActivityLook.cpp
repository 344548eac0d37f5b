/*
 * Builds the labels, buttons, icons and status tags of the activity panel and its rows. Places are
 * fractions of the parent, so a parent needs its final size before anything is put on it. Sizes
 * are given in design pixels and converted here, and texts are fitted to their room both when
 * created and when changed.
 */
#include "KxMobile/Lobby/Activity/ActivityLook.h"

#include "Engine/Menus/MenuItemImage.h"
#include "KxMobile/Common/Config/ConfigReader.h"
#include "KxMobile/Common/Config/UrlTable.h"
#include "KxMobile/Common/Web/WebSprite.h"
#include "KxMobile/Lobby/ResourceNames/Activity.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/Platform/ResourceNames/Fonts.h"
#include "KxMobile/UI/Labels/TextFit.h"
#include "KxMobile/UI/Menus/MenuWithPriority.h"
#include "Vaskor/Text/Escape.h"
#include "Vaskor/Text/FillTemplate.h"
#include "Vaskor/Text/TextEncoding.h"

#include <algorithm>

using namespace Engine;
using namespace ResourceNames;

namespace KxMobile::ActivityLook
{
namespace
{

constexpr Point GET_CAPTION_POINT{0.5, 0.32};
constexpr Point ROW_ICON_POINT{0.02, 0.5};
constexpr Size ROW_ICON_SIZE{132, 100};
constexpr Size STATUS_ROOM{114, 60};
/// The height that a label may take, in font sizes: one line.
constexpr float LINE_ROOM = 1.6F;
constexpr std::uint8_t KINDS_IN_PIECES[] = {2, 5};

} // namespace

Label* PutLabel(Node* parent, const TextSpot& spot, const std::string& text)
{
    const auto fontSize = static_cast<float>(RescaleValue(spot.fontSize));
    // Created empty and filled by SetText, so that the first text is shrunk by the same rule as
    // later ones.
    Label* label = Put(parent, Label::create("", FONT_LOBBY, fontSize, {}, TextAlignment::LEFT), spot.at, spot.anchor);
    label->setColor(spot.color);
    SetText(label, spot, text);
    return label;
}

void SetText(Label* label, const TextSpot& spot, const std::string& text)
{
    // The room is one line high: a font size of 34 allows 54.4 design pixels. Width and height
    // stay in design pixels here, unlike the font size given to the label.
    SetTextWithin(*label, text, {spot.width, spot.fontSize * LINE_ROOM});
}

Menu* PutButton(Node* parent, const Ref<MenuItem>& button, Point fraction)
{
    return Put(parent, MenuWithPriority::menuWithItems(BUTTON_PRIORITY, {button}), fraction);
}

Ref<MenuItem> GetBoxButton(MenuItem::Callback callback)
{
    const auto button = MenuItemImage::create(PIC_BOX_MISSION_BOX_GET, PIC_BOX_MISSION_BOX_GET, std::move(callback));
    Put(button, Picture(PIC_BOX_MISSION_FONT_GET_WHITE), GET_CAPTION_POINT);
    return button;
}

WebSprite* PutRowIcon(Node* row, const std::string& file)
{
    // Anchored at its left middle, so the icon starts 2 percent into the row whatever its width.
    // The rectangle makes later pictures take the same size as the first.
    return Put(row, WebSprite::create(file, {{}, RescaleSize(ROW_ICON_SIZE)}), ROW_ICON_POINT, {0, 0.5});
}

WebSprite* PutWebIcon(Node* row, const std::string& key, const PortalUrl& builtIn, const std::string& name)
{
    const std::string configured = ConfigReader::Instance().GetConfigData(key);
    // The name is encoded before it fills the template, so that characters with a meaning in
    // addresses do not alter the address.
    const std::string url =
        Vaskor::FillTemplate(configured.empty() ? builtIn() : configured, Vaskor::PercentEncode(name));
    WebSprite* icon = PutRowIcon(row, PIC_BOX_MISSION_TYPE_MISSION);
    if (!name.empty())
        icon->SendRequest(url, name, "", true);
    return icon;
}

Size RowSize(const Node& background, float gap)
{
    const Size size = background.getContentSize();
    // The background's size is already in engine units, so only the gap is converted: a height of
    // 100 with a gap of 10 at factor 2 gives 105.
    return {size.width, size.height + gap / GetScaleFactor()};
}

// The plate starts as in progress but its label is empty, so Set must follow before the text
// shows. The pointers do not own the nodes and are good only as long as the row keeps them.
Status Status::PutOn(Node* row, Point fraction, Point anchor, float fontSize)
{
    Sprite* plate = Put(row, Picture(BUTTON_ACTIVITY_PROGRESS.normal), fraction, anchor);
    return {plate, PutLabel(plate, {ANCHOR_CENTER, ANCHOR_CENTER, fontSize, Colors::WHITE, STATUS_ROOM.width})};
}

void Status::Set(bool isComplete) const
{
    plate->initWithFile(isComplete ? BUTTON_ACTIVITY_COMPLETE.normal : BUTTON_ACTIVITY_PROGRESS.normal);
    SetTextWithin(*label, LocalizedText(isComplete ? TEXT_ACTIVITY_COMPLETE : TEXT_ACTIVITY_IN_PROGRESS), STATUS_ROOM);
}

// The value is not capped, so 12 of 10 reads "12/10".
std::string ProgressText(std::uint32_t value, std::uint32_t target)
{
    return std::to_string(value) + "/" + std::to_string(target);
}

std::string PortalText(const std::wstring& text)
{
    std::string narrow = Vaskor::NarrowString(text);
    // Works in place on the converted text, so the conversion has to come first.
    MultiLanguage::Instance().TranslateCoinUnit(narrow);
    return narrow;
}

bool IsCountedInPieces(std::uint8_t prizeKind)
{
    return std::ranges::count(KINDS_IN_PIECES, prizeKind) != 0;
}

} // namespace KxMobile::ActivityLook
