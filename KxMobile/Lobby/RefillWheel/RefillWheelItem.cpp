/*
 * Builds one prize slot from layers: a frame, a blinking frame made when first needed, and a
 * content node that holds the picture and the name. UpdateInfo swaps the content at once, while
 * RunUpdate stores the new prize and lets timed actions turn the frames and call UpdateInfo once
 * the old content has shrunk away. The drawing methods read m_prize, so it must be set before they
 * run. A picture starts as a local icon, and for some kinds of prize another is requested from the
 * download host.
 */
#include "KxMobile/Lobby/RefillWheel/RefillWheelItem.h"

#include "Engine/Actions/Actions.h"
#include "Engine/Graphics/SpriteFrameCache.h"
#include "Engine/Services/Log.h"
#include "Kobaltrix2/Common/Prize/PrizeCode.h"
#include "KxMobile/Common/Web/WebSprite.h"
#include "KxMobile/Lobby/RefillWheel/RefillWheelNames.h"
#include "KxMobile/Platform/ResourceNames/Fonts.h"
#include "KxMobile/Platform/Settings/DeploymentSettings.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Labels/LabelFX.h"
#include "KxMobile/UI/Placement.h"
#include "KxMobile/UI/Sprites/Picture.h"
#include "Vaskor/Text/FillTemplate.h"

using namespace Engine;

namespace KxMobile
{
namespace
{

constexpr int Z_BLINK = 10;
// Keeps the picture and the name above the blinking frame, though ShowBlink adds that one later.
constexpr int Z_CONTENT = 20;
constexpr Size PICTURE_SIZE{75, 75};
constexpr Point NAME_PLACE{0.5, 0.22};
constexpr float NAME_FONT_SIZE = 25;
constexpr float NAME_BORDER = 1.5F;
constexpr float NAME_ROOM = 106;
constexpr float NAME_MARGIN = 10;

constexpr float FLIP_SECONDS = 0.4F;
constexpr float HALF_TURN = 180;
constexpr float GROW_SECONDS = 0.3F;
constexpr float BOUNCE_SECONDS = 0.1F;
constexpr float BOUNCE_SCALE = 1.2F;
constexpr float BLINK_LEAD_SECONDS = 0.3F;
constexpr float BLINK_SECONDS = 2;
constexpr float BLINK_TAIL_SECONDS = 0.1F;
constexpr int BLINKS = 12;

/// A flip after a delay, with `edgeOn` run at the moment when the node cannot be seen.
Ref<Action> Flip(float delay, const Ref<Action>& edgeOn)
{
    // Both parts of the Spawn start together, so edgeOn runs 0.2 seconds into the 0.4-second half
    // turn, at about 90 degrees, where a flat node shows only its edge.
    return Sequence::create(
        {DelayTime::create(delay), Spawn::create({RefillWheelItem::GetRotateAction(),
                                                  Sequence::create({DelayTime::create(FLIP_SECONDS / 2), edgeOn})})});
}

} // namespace

Ref<RefillWheelItem> RefillWheelItem::create(const Kx2::RefillWheelPrizeInfo& prize)
{
    return makeRef<RefillWheelItem>(prize);
}

RefillWheelItem::RefillWheelItem(Kx2::RefillWheelPrizeInfo prize) : m_prize(std::move(prize))
{
    SpriteFrameCache::getInstance().addSpriteFramesWithFile(REFILL_WHEEL_SHEET);
    // Needs the sheet to be loaded already. The content then takes its size from this background,
    // and the picture and name are placed by the content's size, so the order of these calls
    // matters.
    CreateBackground();
    m_content = AddAt(this, Node::create(), {}, ANCHOR_CENTER, Z_CONTENT);
    m_content->setContentSize(m_background->getContentSize());
    CreateContent();
}

Ref<Action> RefillWheelItem::GetRotateAction()
{
    return OrbitCamera::create(FLIP_SECONDS, 0, HALF_TURN);
}

Ref<Action> RefillWheelItem::GetBlinkAction()
{
    // Dark for 0.3 seconds, then 12 blinks in 2 seconds, about six a second; the whole takes 2.4
    // seconds.
    return Sequence::create({DelayTime::create(BLINK_LEAD_SECONDS), Show::create(),
                             Blink::create(BLINK_SECONDS, BLINKS), DelayTime::create(BLINK_TAIL_SECONDS)});
}

const char* RefillWheelItem::GetAwardIconName(const std::string& code)
{
    // A code that cannot be read gets the gift icon, and so does a readable one of no kind tested
    // here.
    Kx2::PrizeCode prize;
    if (!prize.TryParse(code))
        return IMG_AWARD_GIFT;
    if (prize.IsCash())
        return IMG_AWARD_CASH;
    if (prize.IsDiamond())
        return IMG_AWARD_DIAMOND;
    return prize.IsMoney() ? IMG_AWARD_LUMCOIN : IMG_AWARD_GIFT;
}

void RefillWheelItem::CreateBackground()
{
    m_background = add(FramePicture(m_prize.isSpecial ? IMG_RECT_SPECIAL : IMG_RECT_NORMAL));
}

void RefillWheelItem::CreateContent()
{
    // Empties the node instead of replacing it, because RunUpdate gets here from an action that is
    // running on m_content itself.
    m_content->removeAllChildren();
    CreateImage();
    CreateName();
}

void RefillWheelItem::CreateImage()
{
    const auto picture = WebSprite::create(GetAwardIconName(m_prize.prizeCode), {{}, RescaleSize(PICTURE_SIZE)});
    RequestAwardImage(*AddAt(m_content, picture, DisplayFix::Center(m_content)));
}

void RefillWheelItem::RequestAwardImage(WebSprite& picture) const
{
    const auto download = [&](const char* folder, const char* pattern, const char* prefix) {
        // An id of 12 gives 12.png for virtual and real items alike, so it is the folder and the
        // prefix that tell them apart.
        const std::string file = Vaskor::FillTemplate(pattern, m_prize.prizeId);
        const std::string& host = DeploymentSettings::Current().DomainHosts().download;
        picture.SendRequest(DeploymentSettings::Url(host, folder + file), file, prefix, false);
    };
    // A prize with an unreadable code, or one that fits neither branch below, keeps the icon that
    // CreateImage chose.
    Kx2::PrizeCode code;
    if (!code.TryParse(m_prize.prizeCode))
        return;
    if (code.IsVitem())
        download(URL_VITEM, IMG_VITEM, "VITEM");
    else if (code.IsWebPrize() && !code.IsCash())
        download(URL_RITEM, IMG_RITEM, "RITEM");
}

void RefillWheelItem::CreateName()
{
    Kx2::PrizeCode code;
    if (!code.TryParse(m_prize.prizeCode))
        log("RefillWheelItem PrizeError");
    // Coins and diamonds go by amount alone, so 500 coins read "500". Other prizes show their
    // name, with the count appended only when it is above 1.
    std::string text = code.IsMoney() || code.IsDiamond() ? "" : Vaskor::NarrowString(m_prize.name);
    if (m_prize.amount > 1)
        text += std::to_string(m_prize.amount);

    const auto label = LabelFX::create(text, {}, TextAlignment::CENTER, ResourceNames::FONT_LOBBY,
                                       RescaleValue(NAME_FONT_SIZE), Colors::WHITE, NAME_BORDER, Colors::BLACK);
    AddAt(m_content, label, DisplayFix::Percent(m_content, NAME_PLACE));
    const float room = RescaleValue(NAME_ROOM);
    // With a room of 106, a label 150 wide is scaled by 106 / 160 and ends up about 99 wide; one
    // of exactly 106 is left alone.
    if (const float width = label->getContentSize().width; width > room)
        label->setScale(room / (width + NAME_MARGIN));
}

void RefillWheelItem::UpdateInfo(const Kx2::RefillWheelPrizeInfo& prize)
{
    ShowBlink(false);
    if (prize.prizeCode.empty())
        return;
    m_prize = prize;
    CreateContent();
}

void RefillWheelItem::RunUpdate(const Kx2::RefillWheelPrizeInfo& prize, float delay)
{
    // Stored now, since the callback below reads m_prize only after the delay and the shrinking.
    m_prize = prize;
    // Drops the frame that the last flip hid, so that a slot holds no more than two backgrounds.
    if (m_previousBackground)
        m_previousBackground->removeFromParent();
    m_previousBackground = m_background;
    CreateBackground();
    m_background->setVisible(false);

    // After the delay the content shrinks for 0.4 seconds, is rebuilt while hidden, grows for 0.3
    // and bounces for 0.2. The frames change places earlier, 0.2 seconds into the turn.
    m_content->runAction(
        Sequence::create({DelayTime::create(delay), ScaleTo::create(FLIP_SECONDS, 0), Hide::create(),
                          CallFunc::create([this] { UpdateInfo(); }), Show::create(), ScaleTo::create(GROW_SECONDS, 1),
                          ScaleTo::create(BOUNCE_SECONDS, BOUNCE_SCALE), ScaleTo::create(BOUNCE_SECONDS, 1)}));
    // The new frame turns while still hidden, so that it has the same angle as the old one when
    // they change places.
    m_background->runAction(Flip(delay, Show::create()));
    m_previousBackground->runAction(Flip(delay, Hide::create()));
    if (m_blinkFrame)
        m_blinkFrame->runAction(Flip(delay, Hide::create()));
}

void RefillWheelItem::ShowBlink(bool isOn)
{
    if (!m_blinkFrame)
        m_blinkFrame = add(FramePicture(IMG_RECT_BLINK), Z_BLINK);
    // Must come before the hiding, as a Blink still running would go on switching the visibility.
    m_blinkFrame->stopAllActions();
    // Undoes the half turn that the flip in RunUpdate leaves on this frame.
    m_blinkFrame->setCameraAngle(0);
    m_blinkFrame->setVisible(false);
    if (isOn)
        m_blinkFrame->runAction(GetBlinkAction());
}

} // namespace KxMobile
