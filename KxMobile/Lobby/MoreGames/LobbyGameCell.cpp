/*
 * Builds one cell of the games table out of an outer node and a content node inside it. InitCell
 * gives the content its rescaled size, puts the icon with its placeholder picture in it and, for a
 * real game, asks for the downloaded picture and adds the badges and the name. SetCellWidth
 * changes the outer node alone and centres the content again, so a cell can be widened after it is
 * built without stretching what it shows.
 */
#include "KxMobile/Lobby/MoreGames/LobbyGameCell.h"

#include "Engine/Actions/Actions.h"
#include "Engine/Graphics/SpriteFrame.h"
#include "Engine/Labels/Label.h"
#include "Kobaltrix2/Common/Prize/PrizeCode.h"
#include "KxMobile/Common/Web/WebSprite.h"
#include "KxMobile/Platform/ResourceNames/Fonts.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Labels/TextFit.h"
#include "KxMobile/UI/Placement.h"
#include "Vaskor/Text/Sprintf.h"

using namespace Engine;

namespace KxMobile
{
namespace
{
constexpr Size ICON_SIZE{140, 140};
constexpr Point ICON_POINT{0.5, 0.56};
constexpr Point NAME_POINT{0.5, 0.16};
constexpr Size NAME_ROOM{172, 48};
constexpr float NAME_FONT_SIZE = 28;

// Fractions of the icon.
constexpr Point HOT_POINT{0.214, 0.679};
constexpr Point PRIZE_POINT{0.5, 0.136};
constexpr Point HD_POINT{0.779, 0.764};
constexpr float HOT_SCALE = 1.3F;
constexpr float HOT_FRAME_SECONDS = 0.5F;

/// The first frame of an animated badge, and the names of all its frames.
struct Film
{
    const char* first;
    const char* frames;
};
constexpr Film HOT_BADGE{"CommonUI_LobbyGame_Hot_01.png", "CommonUI_LobbyGame_Hot_%02d.png"};
constexpr Film NEW_BADGE{"CommonUI_LobbyGame_New_01.png", "CommonUI_LobbyGame_New_%02d.png"};
// The frame files are numbered from 1, so the patterns give the names ending in 01 and 02.
constexpr int BADGE_FRAMES = 2;
constexpr char PRIZE_BADGE[] = "CommonUI_LobbyGame_Prize.png";
constexpr char GOLD_PRIZE_BADGE[] = "CommonUI_LobbyGame_Prize_Gold.png";
constexpr char UNINSTALLED_BADGE[] = "CommonUI_LobbyGame_Uninstall.png";
constexpr char HD_BADGE[] = "CommonUI_LobbyGame_HD.png";

Sprite* AddBadge(Node* icon, const char* picture, Point place)
{
    return AddAt(icon, Sprite::create(picture), DisplayFix::Percent(icon, place));
}

// A kind other than the two known ones still gets the hot picture, enlarged but without animation.
void AddHotOrNewBadge(Node* icon, std::int32_t kind)
{
    const Film& film = kind == LobbyGameData::BADGE_NEW ? NEW_BADGE : HOT_BADGE;
    Sprite* badge = AddBadge(icon, film.first, HOT_POINT);
    if (!badge)
        return;
    badge->setScale(HOT_SCALE);
    if (kind != LobbyGameData::BADGE_HOT && kind != LobbyGameData::BADGE_NEW)
        return;

    std::vector<Ref<SpriteFrame>> frames;
    for (int frame = 1; frame <= BADGE_FRAMES; ++frame)
    {
        // The sprite is made just to get at its frame. A picture that cannot be loaded is left
        // out, and the count below notices it.
        if (const auto picture = Sprite::create(Vaskor::Sprintf(film.frames, frame)))
            frames.push_back(picture->getDisplayFrame());
    }
    // Runs only with the full set of frames. Otherwise the badge stays on its first picture.
    if (frames.size() == BADGE_FRAMES)
        badge->runAction(RepeatForever::create(Animate::create(frames, HOT_FRAME_SECONDS)));
}

void AddBadges(Node* icon, const GameIconEntry& game)
{
    if (game.data.hotNew != 0)
        AddHotOrNewBadge(icon, game.data.hotNew);
    if (game.data.enablePrize)
    {
        // IsGold is asked only of a code that could be parsed. One that could not gets the plain
        // prize badge.
        Kx2::PrizeCode prize;
        AddBadge(icon, prize.TryParse(game.data.prizeCode) && prize.IsGold() ? GOLD_PRIZE_BADGE : PRIZE_BADGE,
                 PRIZE_POINT);
    }
    if (!game.isInstalled)
        AddBadge(icon, UNINSTALLED_BADGE, ANCHOR_CENTER);
    if (IsHdEdition(game.data))
        AddBadge(icon, HD_BADGE, HD_POINT);
}
} // namespace

Ref<LobbyGameCell> LobbyGameCell::create(const LobbyGameCellEntry& entry)
{
    return makeRef<LobbyGameCell>(entry);
}

// The content node is made in the initializer list because InitCell, and SetCellWidth through it,
// already work on it.
LobbyGameCell::LobbyGameCell(const LobbyGameCellEntry& entry) : m_content(AddAt(this, Node::create(), {}))
{
    InitCell(entry);
}

void LobbyGameCell::InitCell(const LobbyGameCellEntry& entry)
{
    m_content->setContentSize(RescaleSize(SIZE));
    // Must follow the line above, since SetCellWidth takes the cell's height from the content.
    SetCellWidth(m_content->getContentSize().width);

    // The badges are beside the picture, not on it, since it is scaled by whatever size is downloaded.
    Node* icon = AddAt(m_content, Node::create(), DisplayFix::Percent(m_content, ICON_POINT));
    // The size comes before the picture and the badges, because both are placed by it.
    icon->setContentSize(RescaleSize(ICON_SIZE));
    WebSprite* picture = AddAt(icon, WebSprite::create("CommonUI_LobbyGame_None.png", {{}, icon->getContentSize()}),
                               DisplayFix::Center(icon));
    // A cell that only holds a place stops here, with the placeholder picture but no request,
    // badges or name.
    if (entry.iconUrl.empty())
        return;

    picture->SendRequest(entry.iconUrl, entry.game.data.fileName, "LobbyGame", true);
    AddBadges(icon, entry.game);

    const auto name = Label::create("", ResourceNames::FONT_COURIER, static_cast<float>(RescaleValue(NAME_FONT_SIZE)));
    // The label is created empty and gets its text here, together with the room that the name has
    // to fit into.
    SetTextWithin(*AddAt(m_content, name, DisplayFix::Percent(m_content, NAME_POINT)), entry.game.data.appName,
                  NAME_ROOM);
}

// A content 180 wide in a cell of 200 has 10 free on either side. The height stays that of the
// content.
void LobbyGameCell::SetCellWidth(float width)
{
    setContentSize({width, m_content->getContentSize().height});
    m_content->setPosition(DisplayFix::Center(this));
}

} // namespace KxMobile
