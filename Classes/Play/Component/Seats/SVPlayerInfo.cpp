/*
 * Builds and updates the panels that show who sits at each seat. The constructor creates all of
 * them hidden, and UpdatePlayerInfos then resets the seats, fills those that have a player and
 * hides the rest. The top line is shared by the nickname and the last action, and a seat's folded
 * flag decides whether the nickname may come back. Avatars are replaced only when what decides
 * them has changed.
 */
#include "Classes/Play/Component/Seats/SVPlayerInfo.h"

#include "Classes/Play/Component/Stagecraft.h"
#include "Classes/ResourceNames/TablePictures.h"
#include "Engine/Graphics/TextureCache.h"
#include "KxMobile/Common/Facades/AvatarChangerCross.h"
#include "KxMobile/Common/Hub/UserApplication.h"
#include "KxMobile/Common/Web/WebSprite.h"
#include "KxMobile/Lobby/ResourceNames/Lobby.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/Platform/ResourceNames/Fonts.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/NumberFormat.h"
#include "Vaskor/Random.h"
#include "Vaskor/Text/Sprintf.h"
#include "Vaskor/Text/Utf8.h"

using namespace Engine;
using namespace ResourceNames;
using KxMobile::AvatarChangerCross;

namespace
{
constexpr int FONT_SIZE = 24;
constexpr int NICKNAME_WIDTH = 112;
/// More characters than this never fit, however narrow they are.
constexpr std::size_t NICKNAME_MOST_CHARACTERS = 32;
constexpr float HIGHLIGHT_WIDTH = 105;
constexpr Point TOP_LINE_POINT{0.5, 0.97};
constexpr Point MONEY_LIFT{0, 5};
constexpr Color3 ACTION_COLOR{0, 255, 255};
constexpr Color3 FOLDED_TINT{100, 100, 100};
constexpr std::uint32_t AVATARS_OF_EACH_SEX = 3;

// The background lies in the panel; the other layers are children of the background and are
// ordered among themselves.
constexpr int BACKGROUND_Z = 10;
constexpr int AVATAR_Z = 20;
constexpr int HIGHLIGHT_Z = 30;
constexpr int NEW_PLAYER_Z = 40;
constexpr int TEXT_Z = 50;

// Gives null for an action that has no text, which SetPlayerAction turns into an empty top line.
const char* KeyOf(PlayerAction action)
{
    switch (action)
    {
    case PlayerAction::CALL:
        return "STRING_CALL";
    case PlayerAction::CHECK:
        return "STRING_CHECK";
    case PlayerAction::RAISE:
        return "STRING_RAISE";
    case PlayerAction::FOLD:
        return "STRING_FOLD";
    case PlayerAction::ALL_IN:
        return "STRING_ALLIN";
    case PlayerAction::SMALL_BLIND:
        return "STRING_SMALL_BLIND";
    case PlayerAction::BIG_BLIND:
        return "STRING_BIG_BLIND";
    case PlayerAction::WAITING_TO_SHOW:
        return "STRING_WAIT_SHOW";
    case PlayerAction::SHOW_CARDS:
        return "STRING_SHOW_CARD";
    case PlayerAction::NO_SHOW:
        return "STRING_NO_SHOW";
    default:
        return nullptr;
    }
}

// The account number picks one of three pictures, numbered from 1: account 123456 leaves remainder
// 0 and gets picture 1, account 123457 gets picture 2. An unknown kind draws the sex at random, so
// two calls for the same player can differ.
std::string DefaultAvatar(std::uint8_t kind, std::uint32_t accountId)
{
    const bool isKnown = kind == GamePlayerInfo::AVATAR_MAN || kind == GamePlayerInfo::AVATAR_WOMAN;
    const bool isMan = isKnown ? kind == GamePlayerInfo::AVATAR_MAN : Vaskor::GenRandomUint(1, 2) == 1;
    return Vaskor::Sprintf(isMan ? PIC_MAN_FORMAT : PIC_WOMAN_FORMAT, accountId % AVATARS_OF_EACH_SEX + 1);
}

/// The signed-in player's picture on the social network; empty for a portal account.
std::string OwnAvatarLink()
{
    const Kx2::UserProfile profile =
        KxMobile::UserApplication::sharedUserApplication().GetUserClient()->GetUserProfile();
    return profile.IsSocialAccount() ? profile.socialId : "";
}
} // namespace

SVPlayerInfo::SVPlayerInfo()
{
    // The other methods use the panel's nodes without checking them, so every seat gets its nodes
    // here.
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        CreateSeat(seat);
}

SVPlayerInfo::~SVPlayerInfo()
{
    for (const GamePlayerInfo& player : m_players)
        if (!player.avatarLink.empty())
            AvatarChangerCross::Instance().RemoveAvatarSprite(player.accountId);
}

void SVPlayerInfo::CreateSeat(int index)
{
    Seat& seat = m_seats.at(index);
    seat.panel = add(Node::create());
    seat.panel->setPosition(AtSeat(index));
    seat.panel->setVisible(false);

    seat.background =
        AddSprite(*seat.panel, index == LOCAL_SEAT ? PIC_USER_INFO_BG : PIC_PLAYER_INFO_BG, {}, BACKGROUND_Z);
    // Anchored at its top left corner, so the background hangs to the right of and below the
    // panel's point, which is what AtSeat's offsets count from.
    seat.background->setAnchorPoint({0, 1});
    const Size size = seat.background->getContentSize();

    // Both lines are children of the background and differ only in where they are anchored: the
    // top line hangs down from its point, the money stands up from the bottom edge.
    const auto addLine = [&](Point anchor, Point position) {
        Label* label = seat.background->add(Label::create("", FONT_SEAT, RescaleValue(FONT_SIZE)), TEXT_Z);
        label->setAnchorPoint(anchor);
        label->setPosition(position);
        return label;
    };
    seat.topLine = addLine({0.5, 1}, size.pointAt(TOP_LINE_POINT));
    seat.money = addLine({0.5, 0}, size.pointAt({0.5, 0}) + RescalePoint(MONEY_LIFT));

    // This has the avatar's z but is added first, so an avatar added later is drawn over it.
    AddSprite(*seat.background, "head_back.png", size.getCenter(), AVATAR_Z);
    seat.highlight = AddHiddenSprite(*seat.background, PIC_PLAYER_TURN_BG, size.getCenter(), HIGHLIGHT_Z);
    // Scales the highlight to a fixed width whatever the size of its picture: with a scale factor
    // of 1, a picture 210 wide is scaled by 0.5. A missing picture gives an empty sprite, and the
    // check keeps its zero width out of the division.
    if (const float width = seat.highlight->getContentSize().width; width > 0)
        seat.highlight->setScale(HIGHLIGHT_WIDTH / GetScaleFactor() / width);
    seat.newPlayer =
        AddHiddenSprite(*seat.background, KxMobile::LocalizedPicture(PIC_NEW_PLAYER), size.getCenter(), NEW_PLAYER_Z);
}

void SVPlayerInfo::InitData()
{
    for (Seat& seat : m_seats)
    {
        seat.highlight->setVisible(false);
        seat.folded = false;
        seat.state = SeatState::NO_PLAYER;
    }
}

void SVPlayerInfo::UpdatePlayerInfos(const std::vector<GamePlayerInfo>& players, bool hideOthersMoney)
{
    // The reset comes first: it marks each seat as empty, so that the last loop hides those the
    // list doesn't fill, and it clears the folded flags, which would otherwise block the new
    // nicknames.
    InitData();
    m_players = players;
    // Must be set before the players are shown, because SetPlayerMoney reads it.
    m_hideOthersMoney = hideOthersMoney;
    for (const GamePlayerInfo& player : players)
        UpdatePlayerInfo(player);
    for (const Seat& seat : m_seats)
        seat.panel->setVisible(seat.state != SeatState::NO_PLAYER);
}

void SVPlayerInfo::UpdatePlayerInfo(const GamePlayerInfo& player)
{
    const int index = player.seatIndex;
    // An empty record or a seat number past the last seat is skipped, and whatever the panel
    // showed is left alone.
    if (player.state == SeatState::NO_PLAYER || index >= SEAT_COUNT)
        return;

    Seat& seat = m_seats.at(index);
    const std::string nickname = Vaskor::NarrowString(player.nickname);
    seat.state = player.state;
    seat.panel->setVisible(true);
    // The local player's link comes from the signed-in profile, not from the record the table
    // sent.
    ShowLikeness(index,
                 {player.accountId, player.avatarNumber, index == LOCAL_SEAT ? OwnAvatarLink() : player.avatarLink},
                 nickname);
    SetPlayerMoney(index, player.playMoney);

    // A player who isn't in the hand yet shows the new-player picture in place of the name and the
    // chips.
    const bool waits = IsWaiting(player.state) || player.state == SeatState::ENTERING;
    seat.newPlayer->setVisible(waits);
    seat.topLine->setVisible(!waits);
    seat.nickname = waits ? "" : nickname;
    // This has to follow SetPlayerMoney, which may just have made the chips visible.
    if (waits)
        seat.money->setVisible(false);
    else
        SetPlayerNickName(index);
}

void SVPlayerInfo::ShowLikeness(int index, const Likeness& likeness, const std::string& nickname)
{
    // The same player keeps the sprite from hand to hand, and with it a picture that has been downloaded.
    Seat& seat = m_seats.at(index);
    if (seat.avatar && seat.likeness == likeness)
    {
        // Takes away the grey that FoldCard left on a sprite that is kept for the next hand.
        seat.avatar->setColor(Colors::WHITE);
        return;
    }
    seat.likeness = likeness;
    // The default picture goes up first and stands in until the linked one arrives. The request
    // needs the sprite that this call creates.
    SetKxAvatar(index, likeness.kind, likeness.accountId);
    if (!likeness.link.empty())
        AvatarChangerCross::Instance().RequestFbImage(seat.avatar, nickname, likeness.link);
}

void SVPlayerInfo::SetKxAvatar(int index, std::uint8_t avatarKind, std::uint32_t accountId)
{
    Seat& seat = m_seats.at(index);
    const std::string picture = DefaultAvatar(avatarKind, accountId);
    Discard(seat.avatar);
    seat.avatar = KxMobile::WebSprite::create(picture);
    TextureCache::getInstance().removeTextureForKey(picture);
    seat.avatar->setPosition(seat.background->getContentSize().getCenter());
    // Account 0 keeps the default picture, as there is nobody to ask for.
    if (accountId != 0)
        AvatarChangerCross::Instance().UpdateAndRequestSprite(accountId, seat.avatar);
    seat.background->addChild(seat.avatar, AVATAR_Z);
}

void SVPlayerInfo::UpdataAvatar(int index, const Ref<Texture>& texture)
{
    const Seat& seat = m_seats.at(index);
    if (!seat.avatar)
        return;
    seat.avatar->setTexture(texture);
    // Centred again, since the new texture may differ in size from the one it replaces.
    seat.avatar->setPosition(seat.background->getContentSize().getCenter());
}

void SVPlayerInfo::SetPlayerMoney(int seat, std::uint32_t chips)
{
    Label& money = *m_seats.at(seat).money;
    // The text is set even when it stays hidden, so GetPlayerMoney gives the right chips for every
    // seat that has been set.
    money.setString(KxMobile::WithThousandsSeparators(chips));
    money.setVisible(seat == LOCAL_SEAT || !m_hideOthersMoney);
}

void SVPlayerInfo::SetPlayerAction(int index, PlayerAction action)
{
    Seat& seat = m_seats.at(index);
    const char* key = KeyOf(action);
    seat.topLine->setString(key ? KxMobile::LocalizedText(key) : "");
    seat.topLine->setColor(ACTION_COLOR);
    // From here on SetPlayerNickName leaves the line alone, until InitData clears the flag.
    // Another action would still overwrite it.
    if (action == PlayerAction::FOLD)
        seat.folded = true;
}

void SVPlayerInfo::SetPlayerNickName(int index)
{
    const Seat& seat = m_seats.at(index);
    if (seat.folded)
        return;

    const auto room = static_cast<float>(RescaleValue(NICKNAME_WIDTH));
    // Shortens the name one character at a time until the drawn label fits. A name of 40
    // characters starts at 32 and loses its last one in each round. Counting characters and not
    // bytes keeps a multi-byte character whole, and a length of zero ends the loop.
    std::size_t length = std::min(Vaskor::Utf8::Length(seat.nickname), NICKNAME_MOST_CHARACTERS);
    seat.topLine->setString(Vaskor::Utf8::Left(seat.nickname, length));
    while (length > 0 && seat.topLine->getContentSize().width > room)
        seat.topLine->setString(Vaskor::Utf8::Left(seat.nickname, --length));
    // Undoes the colour that SetPlayerAction gave the line.
    seat.topLine->setColor(Colors::WHITE);
}

void SVPlayerInfo::ResetNickName()
{
    for (const GamePlayerInfo& player : m_players)
        if (player.seatIndex < SEAT_COUNT)
            SetPlayerNickName(player.seatIndex);
}

void SVPlayerInfo::FoldCard(int seat)
{
    // Only tints the picture. The flag that keeps the fold on the top line is set by
    // SetPlayerAction.
    if (KxMobile::WebSprite* avatar = m_seats.at(seat).avatar)
        avatar->setColor(FOLDED_TINT);
}

void SVPlayerInfo::SetOpenAllCard(const std::vector<HandCardInfo>& hands)
{
    // The highlights stay on until InitData puts them out.
    for (const HandCardInfo& hand : hands)
        m_seats.at(hand.seatIndex).highlight->setVisible(true);
}

void SVPlayerInfo::ShowAll()
{
    constexpr std::uint32_t SAMPLE_ACCOUNT = 123456;
    for (int index = 0; index < SEAT_COUNT; ++index)
    {
        Seat& seat = m_seats.at(index);
        seat.money->setString("10000000");
        seat.nickname = "Sample player";
        SetPlayerNickName(index);
        // The number in the link differs from seat to seat, so each one asks for a picture of its
        // own.
        ShowLikeness(index, {SAMPLE_ACCOUNT, GamePlayerInfo::AVATAR_MAN, std::to_string(SAMPLE_ACCOUNT + index)},
                     seat.nickname);
        seat.newPlayer->setVisible(true);
        seat.panel->setVisible(true);
    }
}
