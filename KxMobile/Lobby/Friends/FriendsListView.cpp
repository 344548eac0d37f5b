/*
 * Shows the player's Facebook friends as a ranked table on a page that is parked out of view until
 * it is opened. The friends are not copied: sorting, counting and filling rows all work on the
 * list that FacebookCross holds, so a row's index is the friend's place in that list. ShowFrame()
 * sorts, reloads and moves the scene's layer; CloseFrame() moves it back. Filling a row looks for
 * the friend's picture in the cache and, if it is missing, starts a download whose answer redraws
 * the row.
 */
#include "KxMobile/Lobby/Friends/FriendsListView.h"

#include "Engine/Core/Director.h"
#include "Engine/Labels/Label.h"
#include "Engine/Menus/Menu.h"
#include "Engine/Menus/MenuItemImage.h"
#include "Engine/Nodes/ColorLayer.h"
#include "Engine/Nodes/Scene.h"
#include "Engine/Services/Files.h"
#include "Engine/Services/HttpClient.h"
#include "KxMobile/Common/Facades/DeviceCross.h"
#include "KxMobile/Common/Facades/FacebookCross.h"
#include "KxMobile/Lobby/Friends/FriendCell.h"
#include "KxMobile/Lobby/ResourceNames/Lobby.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/Platform/ResourceNames/Fonts.h"
#include "KxMobile/Platform/Settings/DeploymentSettings.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Frame/FramePictures.h"
#include "KxMobile/UI/Placement.h"
#include "KxMobile/UI/Sprites/BatchSpriteCreater.h"
#include "Vaskor/Text/Escape.h"

#include <algorithm>
#include <tuple>

using namespace Engine;
using ResourceNames::PANEL_PARKING_OFFSET;

namespace KxMobile
{
namespace
{
constexpr Color4 GROUND{24, 100, 4, 255};
constexpr Point BACK_OFFSET{50, -50};
constexpr Point TITLE_OFFSET{0, -50};
constexpr float TITLE_FONT_SIZE = 40;
constexpr float HEADER_HEIGHT = 95;
constexpr char TITLE[] = "好友列表";

// Appended after the encoded id; asks for a picture of 160 by 160.
constexpr char PICTURE_PATH[] = "/picture?width=160&height=160";
constexpr std::chrono::milliseconds PICTURE_TIMEOUT(4000);

// Gives the shared list itself, so sorting through it changes the order for whoever else reads it.
std::vector<FacebookFriend>& Friends()
{
    return FacebookCross::Instance().EditFriends();
}

// Largest firstValue first, ties by the larger secondValue: (5, 10), (7, 1), (5, 20) become (7,
// 1), (5, 20), (5, 10). The comparison must stay strict, as std::stable_sort requires; >= would
// break it.
bool SortFriend(const FacebookFriend& left, const FacebookFriend& right)
{
    return std::tie(left.firstValue, left.secondValue) > std::tie(right.firstValue, right.secondValue);
}

// Here thirdValue leads and firstValue settles ties, again in descending order.
bool SortFriendByWins(const FacebookFriend& left, const FacebookFriend& right)
{
    return std::tie(left.thirdValue, left.firstValue) > std::tie(right.thirdValue, right.firstValue);
}
} // namespace

Ref<FriendsListView> FriendsListView::Create()
{
    return makeRef<FriendsListView>();
}

FriendsListView::FriendsListView()
{
    addChild(ColorLayer::create(GROUND));
    BatchSpriteCreater::GetTileBackground(add(Node::create()), "Mail_Bg_Texture.png");

    AddAt(this, Sprite::create(ResourceNames::TOP_BANNER), DisplayFix::Top(), {0.5, 1});
    const auto back = MenuItemImage::create(ResourceNames::BACK_BUTTON.normal, ResourceNames::BACK_BUTTON.pressed,
                                            [this](MenuItem*) { Hide(); });
    AddAt(this, Menu::create({back}), DisplayFix::LeftTop() + RescalePoint(BACK_OFFSET));
    const Point titlePoint = DisplayFix::Top() + RescalePoint(TITLE_OFFSET);
    AddAt(this, Sprite::create("RankingChart_ContestTitle.png"), titlePoint);
    AddAt(this, Label::create(TITLE, ResourceNames::FONT_COURIER, static_cast<float>(RescaleValue(TITLE_FONT_SIZE))),
          titlePoint);

    // The data source comes last, so that no picture is fetched before the page is opened.
    const Size tableSize(FriendCell::SIZE.width, GetVisibleSize().height - HEADER_HEIGHT / GetScaleFactor());
    // The table is placed by its lower left corner, so half its width, 401 of 802, is taken off to
    // centre it.
    m_table = AddAt(this, makeRef<TableView>(nullptr, tableSize), DisplayFix::Bottom() - Point(tableSize.width / 2, 0));
    m_table->setVerticalFillOrder(TableView::FillOrder::TOP_DOWN);
    m_table->setDataSource(this);

    // Parked and hidden at first; ShowFrame() makes up for the offset by shifting the layer the
    // other way.
    setPosition(PANEL_PARKING_OFFSET);
    setVisible(false);
}

// Stable, so friends equal in both values keep their order from one opening to the next. Rows
// already on screen do not follow until the table is reloaded.
void FriendsListView::Sorting()
{
    std::stable_sort(Friends().begin(), Friends().end(), SortFriend);
}

void FriendsListView::SortingByWins()
{
    std::stable_sort(Friends().begin(), Friends().end(), SortFriendByWins);
}

void FriendsListView::AskFacebookFriends()
{
    FacebookCross::Instance().LoadNextFBData();
}

void FriendsListView::ShowObject()
{
    ShowFrame();
    ShowActionFinished();
}

void FriendsListView::HideObject()
{
    CloseFrame();
    HideActionFinished();
}

std::string FriendsListView::GetUIDisplayName()
{
    return MultiLanguage::Instance().IsChineseLanguage() ? "好友" : "friends";
}

void FriendsListView::ShowFrame()
{
    // Sorting comes before the reload, because the rows take their friends and ranks by index.
    Sorting();
    setVisible(true);
    m_table->reloadData();

    const Scene* scene = Director::getInstance().getRunningScene();
    // A layer that is already moved must not be moved again, or closing once would not bring it
    // back. Without a scene or a child in it there is nothing to move, and the page is merely made
    // visible.
    if (m_movedLayer.get() || !scene || scene->getChildren().empty())
        return;
    Node* layer = scene->getChildren().front();
    // Taking the parking offset off the layer brings a page that lies in it at that offset into
    // view, and the layer's other content out of it.
    layer->setPosition(layer->getPosition() - PANEL_PARKING_OFFSET);
    // Remembered so that CloseFrame() restores this very layer, even if another scene is running
    // by then.
    m_movedLayer = layer;
}

void FriendsListView::CloseFrame()
{
    setVisible(false);
    if (Node* layer = m_movedLayer.get())
        layer->setPosition(layer->getPosition() + PANEL_PARKING_OFFSET);
    // Forgetting the layer makes a second close harmless, as it then finds nothing to move back.
    m_movedLayer = nullptr;
}

int FriendsListView::numberOfCellsInTableView(TableView* /*table*/)
{
    return static_cast<int>(Friends().size());
}

Size FriendsListView::cellSizeForTable(TableView* /*table*/)
{
    return FriendCell::SIZE;
}

Ref<TableViewCell> FriendsListView::tableCellAtIndex(TableView* table, int index)
{
    // Takes a row that has scrolled out of use if there is one; a new cell is made only when none
    // is free.
    Ref<TableViewCell> cell = table->dequeueCell();
    if (!cell)
        cell = makeRef<FriendCell>();

    const FacebookFriend& shown = Friends().at(static_cast<std::size_t>(index));
    // The cast holds because this method creates the table's cells, and creates only FriendCell.
    // Index 0 is shown as rank 1.
    static_cast<FriendCell&>(*cell).Fill(index + 1, shown.name, shown.secondValue, GetUserImage(shown.id));
    return cell;
}

// Returns the cached picture's path, or an empty one, with which the row shows the default
// picture. In the latter case it may start a download, so merely drawing a row can cause a
// request.
std::string FriendsListView::GetUserImage(const std::string& socialId)
{
    std::string path;
    if (DeviceCross::Instance().CheckFileIsExist(socialId + ".png", path))
        return path;
    // When the file is missing, path is still expected to say where it belongs; if it is empty
    // there is nowhere to save a picture. The second test keeps each redraw from asking again
    // while a download is listed, and the listing is not removed by a failed answer.
    if (path.empty() || m_downloads.contains(socialId))
        return {};

    const HttpRequest request{.url = DeploymentSettings::Current().socialPictureBase + Vaskor::PercentEncode(socialId) +
                                     PICTURE_PATH,
                              .timeout = PICTURE_TIMEOUT};
    m_downloads[socialId] = HttpClient::instance().send(
        request, [this, socialId, path](const HttpResponse& answer) { onImageCallBack(socialId, path, answer); });
    return {};
}

void FriendsListView::onImageCallBack(const std::string& socialId, const std::string& path, const HttpResponse& answer)
{
    // The file is written before the redraw, because the redraw finds the picture only by looking
    // in the cache. After a failure the default picture simply stays.
    if (answer.succeeded && Files::writeAtomically(path, answer.body))
        RedrawFriend(socialId);
}

void FriendsListView::RedrawFriend(const std::string& socialId)
{
    // Searched by id and not by a remembered index, since the list may have been sorted anew or
    // lost this friend while the download ran.
    const auto found = std::find_if(Friends().begin(), Friends().end(),
                                    [&socialId](const FacebookFriend& known) { return known.id == socialId; });
    if (found != Friends().end())
        m_table->updateCellAtIndex(static_cast<int>(found - Friends().begin()));
}

} // namespace KxMobile
