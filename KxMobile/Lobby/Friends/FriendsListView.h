#pragma once

#include "Engine/Services/Subscription.h"
#include "Engine/Widgets/TableView.h"
#include "KxMobile/UI/Frame/CommonUIObject.h"

#include <map>

namespace Engine
{
struct HttpResponse;
}

namespace KxMobile
{

/// A full-screen page that ranks the player's friends on the social network. It is to be a descendant of the scene's
/// first child, which it moves out of view to show itself. Engine thread only.
///
/// Of a FacebookFriend's numbers it takes the first as a score, the second as money and the third as wins.
class FriendsListView : public CommonUIObject, private Engine::TableViewDataSource
{
public:
    [[nodiscard]] static Engine::Ref<FriendsListView> Create();
    FriendsListView();

    // These reorder FacebookCross's list, largest first.
    /// By score, then by money.
    static void Sorting();
    /// By wins, then by score.
    static void SortingByWins();
    /// Asks for the next batch, which shows when the page is next opened.
    static void AskFacebookFriends();
    // The list is the social-network bridge's, so these have nothing to do.
    void AddFriendToList(int /*count*/) {}
    void clear() {}

    void ShowObject() override;
    void HideObject() override;
    std::string GetUINormalImage() override { return "CommonUI_Friend_Normal.png"; }
    std::string GetUISelectedImage() override { return "CommonUI_Friend_Selected.png"; }
    std::string GetUIDisplayName() override;

private:
    int numberOfCellsInTableView(Engine::TableView* table) override;
    Engine::Size cellSizeForTable(Engine::TableView* table) override;
    Engine::Ref<Engine::TableViewCell> tableCellAtIndex(Engine::TableView* table, int index) override;

    void ShowFrame();
    void CloseFrame();
    /// The path of the friend's picture. While there is none it is empty, and the picture is fetched, once.
    std::string GetUserImage(const std::string& socialId);
    /// Keeps the picture that came for the friend and redraws the friend's row.
    void onImageCallBack(const std::string& socialId, const std::string& path, const Engine::HttpResponse& answer);
    void RedrawFriend(const std::string& socialId);

    Engine::TableView* m_table = nullptr;
    Engine::WeakRef<Engine::Node> m_movedLayer;
    /// By social id, since the list may be sorted while a picture is on its way.
    std::map<std::string, Engine::Subscription> m_downloads;
};

} // namespace KxMobile
