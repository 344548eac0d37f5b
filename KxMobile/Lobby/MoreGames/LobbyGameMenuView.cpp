// What the more-games menu draws.

#include "Engine/Menus/Menu.h"
#include "Engine/Nodes/ColorLayer.h"
#include "KxMobile/Common/Config/UrlTable.h"
#include "KxMobile/Lobby/MoreGames/LobbyGameCell.h"
#include "KxMobile/Lobby/MoreGames/LobbyGameMenu.h"
#include "KxMobile/Platform/ResourceNames/Fonts.h"
#include "KxMobile/Platform/Settings/UserPreferences.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Labels/LabelFX.h"
#include "KxMobile/UI/Lists/BaseTableView.h"
#include "KxMobile/UI/Placement.h"
#include "KxMobile/UI/Sprites/BatchSpriteCreater.h"
#include "Vaskor/Text/Escape.h"
#include "Vaskor/Text/FillTemplate.h"

#include <algorithm>

using namespace Engine;

namespace KxMobile
{
namespace
{
// In design pixels. InitUI rescales it.
constexpr Size CONTAINER_SIZE{1136, 720};
constexpr int DESCRIPTION_Z = 2;
// Above the description, so the band covers the bar where they overlap.
constexpr int BAND_Z = 3;

// Fractions of the container.
constexpr Point DESCRIPTION_POINT{0.5, 0.384};
constexpr Point DOTS_POINT{0.5, 0.36};

/// A fraction of the screen.
constexpr Point TABLE_POINT{0.5, 0.183};

constexpr Color4 DESCRIPTION_SHADE{0, 0, 0, 200};
constexpr float DESCRIPTION_HEIGHT = 28;
constexpr float DESCRIPTION_FONT_SIZE = 22;
constexpr float DESCRIPTION_OUTLINE = 1;

// Whole cells that fit across the screen. A width of 1280 and cells of 180 give 7. The minimum of
// 1 also keeps AddIconCell from dividing by zero.
int CellsPerPage()
{
    return std::max(1, static_cast<int>(GetVisibleSize().width / RescaleSize(LobbyGameCell::SIZE).width));
}

LobbyGameCell& AddIconCell(BaseTableView& table, const LobbyGameCellEntry& entry)
{
    const auto cell = LobbyGameCell::create(entry);
    // Shares the leftover width among the cells so that a page fills the screen: 1280 / 7 gives
    // about 182.9 for each.
    cell->SetCellWidth(GetVisibleSize().width / static_cast<float>(CellsPerPage()));
    table.AddCell(cell);
    // The reference stays good after the local one is gone because the table holds the cell.
    return *cell;
}
} // namespace

void LobbyGameMenu::InitUI()
{
    m_container = AddAt(this, Node::create(), DisplayFix::Center());
    m_container->setContentSize(RescaleSize(CONTAINER_SIZE));
    // The table is a child of the menu and not of the container, so both are hidden here and
    // ShowLobbyGame switches both.
    m_container->setVisible(false);

    const Node* band = AddAt(m_container, BatchSpriteCreater::GetMirrorSprite("CommonUI_LobbyGame_Bg.png", 0),
                             DisplayFix::Bottom(m_container), {0.5, 0}, BAND_Z);
    const Size whole = m_container->getContentSize();
    m_upperArea = AddAt(m_container, Node::create(), DisplayFix::Top(m_container), {0.5, 1});
    // The upper area takes what the band leaves: with a container 720 high and a band of 260 it is
    // 460. The band therefore has to be made first.
    m_upperArea->setContentSize({whole.width, whole.height - band->getContentSize().height});

    const Size tableSize(GetVisibleSize().width, RescaleSize(LobbyGameCell::SIZE).height);
    m_table = add(BaseTableView::create(tableSize, BaseTableView::Direction::HORIZONTAL, Menu::DEFAULT_TOUCH_PRIORITY));
    m_table->SetTablePosition(DisplayFix::Percent(TABLE_POINT));
    m_table->EnablePaged(true);
    m_table->SetDotMenuImg("CommonUI_LobbyGame_Page_Unselected.png", "CommonUI_LobbyGame_Page_Selected.png");
    m_table->SetDotMenuPosition(m_container, DisplayFix::Percent(m_container, DOTS_POINT));
    m_table->setVisible(false);
}

// The button is as large as the whole upper area, so a tap anywhere on it closes the menu, even
// beyond the edge of a smaller background.
Node* LobbyGameMenu::AddLobbyGameBG(const Ref<Node>& background)
{
    const auto button = MenuItem::create([this](MenuItem*) { OnClickBack(); });
    button->setContentSize(m_upperArea->getContentSize());
    AddAt(button, background, DisplayFix::Center(button));
    AddAt(m_upperArea, Menu::create({button}), DisplayFix::Center(m_upperArea));
    return m_upperArea;
}

// Fills one page with empty entries, so the menu has something to show before the list arrives.
// These cells get no callback.
void LobbyGameMenu::InitGameList()
{
    for (int place = 0; place < CellsPerPage(); ++place)
        AddIconCell(*m_table, {});
    m_table->Refresh();
}

void LobbyGameMenu::UpdateGameList()
{
    // Reads the games from the preferences, so the answer must have been parsed before this is
    // called.
    m_list = LobbyGameList::ReadXMLDataForAndroid(UserPreferences::Instance().GetLobbyGameData(), m_request.ownPackage);
    ShowAdDescription();
    // With no games to offer the placeholder cells stay, though the description is already shown.
    if (m_list.games.empty())
        return;

    m_table->ClearCell();
    for (const GameIconEntry& game : m_list.games)
    {
        // The file name is encoded because it becomes part of an address, where a space, for
        // example, has to be written as %20.
        const std::string iconUrl = Vaskor::FillTemplate(LOBBY_GAME_URL(), Vaskor::PercentEncode(game.data.fileName));
        // The callback holds its own copy of the game, so a tap does not depend on m_list staying
        // as it is.
        AddIconCell(*m_table, {game, iconUrl}).SetCallback([this, game](BaseCell*) { OnClickTransIcon(game); });
    }
    m_table->Refresh();
}

// Takes its text from m_list, so the list has to be read first. Each call adds a new bar.
void LobbyGameMenu::ShowAdDescription()
{
    const auto bar =
        ColorLayer::create(DESCRIPTION_SHADE, GetVisibleSize().width, DESCRIPTION_HEIGHT / GetScaleFactor());
    // Makes the anchor below count. With it the bar is centred on its point instead of starting
    // there.
    bar->ignoreAnchorPointForPosition(false);
    AddAt(m_container, bar, DisplayFix::Percent(m_container, DESCRIPTION_POINT), {0.5, 0}, DESCRIPTION_Z);

    const auto text = LabelFX::create(m_list.ownDescription, {}, TextAlignment::CENTER, ResourceNames::FONT_COURIER,
                                      static_cast<float>(RescaleValue(DESCRIPTION_FONT_SIZE)), Colors::WHITE,
                                      DESCRIPTION_OUTLINE, Colors::BLACK);
    AddAt(bar, text, DisplayFix::Center(bar));
}

} // namespace KxMobile
