/*
 * Lays out one row with rank, picture, name and money, and refills it for whichever friend it has
 * to show. The constructor creates the nodes once with empty labels, from the constants below;
 * Fill() then only changes texts and picture, so a cell can be reused cheaply. Places are given in
 * unscaled row coordinates and rescaled when the nodes are added.
 */
#include "KxMobile/Lobby/Friends/FriendCell.h"

#include "Engine/Labels/Label.h"
#include "KxMobile/Common/Web/WebSprite.h"
#include "KxMobile/Platform/ResourceNames/Fonts.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Labels/TextFit.h"
#include "KxMobile/UI/Placement.h"

using namespace Engine;

namespace KxMobile
{
namespace
{
struct Field
{
    Point place;
    Point anchor;
    float fontSize;
    Color3 color;
    // The space for the text, which Fill() hands to SetTextWithin() with each new text.
    Size room;
    int tag;
};

// Starts at x 680, where the coin's right edge ends, and has room up to 784 of the row's 802.
constexpr Field MONEY{{680, 28}, {0, 0}, 36, Colors::WHITE, {104, 60}, 125};
constexpr Field RANK{{130, 56}, ANCHOR_CENTER, 48, Colors::BLACK, {100, 80}, 126};
// Centred at 428 with 300 of room, the name spans 278 to 578 and so clears the picture, which ends
// at 264.
constexpr Field NAME{{428, 56}, ANCHOR_CENTER, 40, Colors::BLACK, {300, 80}, 127};
constexpr Point COIN_POINT{680, 30};
constexpr Point PICTURE_POINT{230, 56};
constexpr Size PICTURE_SIZE{68, 68};
constexpr int PICTURE_TAG = 128;

Label* AddField(Node* row, const Field& field)
{
    const auto label = Label::create("", ResourceNames::FONT_COURIER, static_cast<float>(RescaleValue(field.fontSize)));
    label->setColor(field.color);
    label->setTag(field.tag);
    return AddAt(row, label, RescalePoint(field.place), field.anchor);
}
} // namespace

FriendCell::FriendCell()
{
    // The row shrinks with the content scale, as the cell does not.
    Node* row = AddAt(this, Node::create(), SIZE.getCenter());
    // The children are placed from the row's lower left corner, so it needs the full size and not
    // just a position.
    row->setContentSize(RescaleSize(SIZE));
    AddAt(row, Sprite::create("FriendsList_PlayerInfoBG.png"), {}, {0, 0});
    AddAt(row, Sprite::create("CommonUI_User_Lumcoin.png"), RescalePoint(COIN_POINT), {1, 0});
    m_money = AddField(row, MONEY);
    m_rank = AddField(row, RANK);
    m_name = AddField(row, NAME);
    m_picture = AddAt(row, WebSprite::create(), RescalePoint(PICTURE_POINT));
    m_picture->SetTextureRect({{}, RescaleSize(PICTURE_SIZE)});
    m_picture->setTag(PICTURE_TAG);
}

void FriendCell::Fill(int rank, const std::string& name, std::int32_t money, const std::string& picturePath)
{
    SetTextWithin(*m_rank, std::to_string(rank), RANK.room);
    SetTextWithin(*m_name, name, NAME.room);
    SetTextWithin(*m_money, std::to_string(money), MONEY.room);
    // The default picture is set at every filling, or a reused row would keep showing the previous
    // friend's picture.
    m_picture->SetTextureWithFile("FriendsList_IconDef.jpg");
    if (!picturePath.empty())
        m_picture->SetCacheTexture(picturePath);
}

} // namespace KxMobile
