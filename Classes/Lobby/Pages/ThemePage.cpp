/*
 * Lists the rooms in a scrolling table below the banner. The page is both the table's data source
 * and its delegate: SetThemes stores a copy of the list and reloads, upon which the table asks
 * back for the count, the size and the cells. A tap is reported as an index into the list given
 * last, so the receiver must resolve it against that same list.
 */
#include "Classes/Lobby/Pages/ThemePage.h"

#include "Engine/Labels/Label.h"
#include "Engine/Menus/MenuItemImage.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/Platform/ResourceNames/Fonts.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Placement.h"

using namespace Engine;
using namespace KxMobile;

namespace
{

constexpr float TITLE_FONT_SIZE = 42;
constexpr float GAP_BELOW_BANNER = 5;
constexpr Size CELL_SIZE{868, 126};
constexpr Color3 TEXT_COLOR{255, 233, 164};

// One left-aligned text of a cell, in design units that AddLine rescales. The point is the middle
// of the box's left edge.
struct Line
{
    float fontSize;
    Size box;
    Point leftMiddle;
};

// The boxes do not overlap: this one spans 58.5 to 91.5 in height, and the rate below it 32.5 to
// 57.5.
constexpr Line BLIND_LINE{30, {500, 33}, {160, 75}};
constexpr Line RATE_LINE{22, {500, 25}, {160, 45}};
constexpr Point NOTICE_POINT{730, 63};
constexpr float NOTICE_FONT_SIZE = 30;

class ThemeCell : public TableViewCell
{
public:
    ThemeCell()
        : m_button(AddAt(this, MenuItemImage::create("DeiTaiButtonNormal.png", "DeiTaiButtonSelected.png"), {}, {})),
          m_blind(AddLine(BLIND_LINE)),
          m_notice(AddAt(this, Label::create("", ResourceNames::FONT_COURIER, RescaleValue(NOTICE_FONT_SIZE)),
                         RescalePoint(NOTICE_POINT)))
    {
        // The rate is the same for every room, so it is written once and its label is not kept.
        AddLine(RATE_LINE)->setString(GetRateUnits() + " = 1:100");
    }

    // Cells are reused for other rooms, so everything that depends on the room is set anew,
    // including an empty notice.
    void ShowTheme(const ThemeInfoForSelectSelf& theme)
    {
        using Status = ThemeInfoForSelectSelf::Status;
        m_button->setDisabledImage(Sprite::create(theme.status == Status::TOO_MUCH_MONEY ? "DeiTaiButtonDisable2.png"
                                                                                         : "DeiTaiButtonDisable.png"));
        m_button->setEnabled(theme.IsEnterable());
        m_blind->setString(GetBlindString(theme.smallBlind, BlindText::FULL));
        m_notice->setString(theme.status == Status::TOO_LITTLE_MONEY ? LocalizedText("STRING_COINS_NOT_ENOUGH") : "");
    }

    void SetHighlighted(bool isHighlighted)
    {
        // The button has no handler and is in no menu here; the table's highlight calls make it
        // look pressed. A disabled one is left unpressed.
        if (isHighlighted && m_button->isEnabled())
            m_button->selected();
        else
            m_button->unselected();
    }

private:
    Label* AddLine(const Line& line)
    {
        const auto label = Label::create("", ResourceNames::FONT_COURIER, RescaleValue(line.fontSize),
                                         RescaleSize(line.box), TextAlignment::LEFT, VerticalAlignment::CENTER);
        label->setColor(TEXT_COLOR);
        return AddAt(this, label, RescalePoint(line.leftMiddle), {0, 0.5});
    }

    MenuItemImage* m_button;
    Label* m_blind;
    Label* m_notice;
};

} // namespace

ThemePage::ThemePage(std::function<void(std::size_t)> onSelect, std::function<void()> onBack)
    : SidePage("DeiTaiTitle.png", LocalizedText("STRING_CHOOSE_BLIND_SELF"), TITLE_FONT_SIZE, std::move(onBack)),
      m_onSelect(std::move(onSelect))
{
    // The banner's height was measured on screen, while the gap is in design units and still needs
    // rescaling.
    const float above = GetBannerHeight() + static_cast<float>(RescaleValue(GAP_BELOW_BANNER));
    const auto table = TableView::create(this, {RescaleValue(CELL_SIZE.width), GetVisibleSize().height - above});
    // Without this the top-centre anchor given below would not count in placing the table.
    table->ignoreAnchorPointForPosition(false);
    table->setVerticalFillOrder(TableView::FillOrder::TOP_DOWN);
    table->setDelegate(this);
    m_table = AddAt(this, table, DisplayFix::Top() - Point(0, above), {0.5, 1});
}

void ThemePage::SetThemes(const ThemeList& themes)
{
    // The list comes again every few seconds, and a reload would lose the row under the player's finger.
    if (themes == m_themes)
        return;
    m_themes = themes;
    m_table->reloadData();
}

int ThemePage::numberOfCellsInTableView(TableView* /*table*/)
{
    return static_cast<int>(m_themes.size());
}

Size ThemePage::cellSizeForTable(TableView* /*table*/)
{
    return RescaleSize(CELL_SIZE);
}

Ref<TableViewCell> ThemePage::tableCellAtIndex(TableView* table, int index)
{
    Ref<TableViewCell> cell = table->dequeueCell();
    // There is no cell to reuse at first. The casts to ThemeCell hold because this method makes no
    // other kind.
    if (!cell)
        cell = makeRef<ThemeCell>();
    static_cast<ThemeCell&>(*cell).ShowTheme(m_themes.at(static_cast<std::size_t>(index)));
    return cell;
}

void ThemePage::tableCellTouched(TableView* /*table*/, TableViewCell* cell)
{
    m_onSelect(static_cast<std::size_t>(cell->getTableIndex()));
}

void ThemePage::tableCellHighlight(TableView* /*table*/, TableViewCell* cell)
{
    static_cast<ThemeCell*>(cell)->SetHighlighted(true);
}

void ThemePage::tableCellUnhighlight(TableView* /*table*/, TableViewCell* cell)
{
    static_cast<ThemeCell*>(cell)->SetHighlighted(false);
}
