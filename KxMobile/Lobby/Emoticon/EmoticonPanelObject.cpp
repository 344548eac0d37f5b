/*
 * Builds the nodes of one set, a toggle button, a paged table of faces and a line of terms, and
 * switches them together. The constructor makes them hidden or unselected and the panel adds them
 * to its own nodes; then InitTable() fills the table and SetSelected() shows one tab's parts. The
 * button is enabled only when the picture of the set's first face is at hand, at once from a file
 * or later through OnWebImgLoaded().
 */
#include "KxMobile/Lobby/Emoticon/EmoticonPanelObject.h"

#include "Engine/Menus/MenuItemImage.h"
#include "KxMobile/Lobby/Emoticon/EmoticonCell.h"
#include "KxMobile/Platform/ResourceNames/Fonts.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Placement.h"

#include <cmath>

using namespace Engine;

namespace KxMobile
{

namespace
{

constexpr char PIC_TAB[] = "Emoticon_Menu_Normal.png";
constexpr char PIC_TAB_SELECTED[] = "Emoticon_Menu_Selected.png";
/// Of the button's shorter side.
constexpr float TAB_PICTURE_SHARE = 0.9F;
constexpr float DATE_FONT_SIZE = 30;
constexpr Color3 DATE_COLOR{255, 0, 0};

// Table height, cell height and the scale of the tab's picture all rest on this one value, so they
// stay in step.
float FaceSide()
{
    return static_cast<float>(RescaleValue(EmoticonCell::SIDE));
}

} // namespace

EmoticonPanelObject::EmoticonPanelObject(EmoticonObjectEntry entry, Handlers handlers, int priority)
    : m_entry(std::move(entry)), m_handlers(std::move(handlers)),
      m_dateInfo(Label::create("", ResourceNames::FONT_LOBBY, static_cast<float>(RescaleValue(DATE_FONT_SIZE)))),
      m_table(BaseTableView::create({GetVisibleSize().width, FaceSide()}, BaseTableView::Direction::HORIZONTAL,
                                    priority + TOUCH_PRIORITY))
{
    // Needs m_entry and m_handlers, which the initialiser list has filled by now.
    CreateButton();
    m_table->EnablePaged(true);
    m_table->SetDotMenuImg("Emoticon_PageDot_Normal.png", "Emoticon_PageDot_Selected.png");
    m_table->setVisible(false);
    m_dateInfo->setAnchorPoint({1, 0.5});
    m_dateInfo->setColor(DATE_COLOR);
}

// The nodes are held by their parents too, so dropping the references here would not take them off
// the screen.
EmoticonPanelObject::~EmoticonPanelObject()
{
    m_button->removeFromParent();
    m_dateInfo->removeFromParent();
    m_table->removeFromParent();
}

void EmoticonPanelObject::CreateButton()
{
    // The first item is the unselected state and lights up while pressed; the second looks the
    // same either way.
    m_button = MenuItemToggle::create(
        {MenuItemImage::create(PIC_TAB, PIC_TAB_SELECTED), MenuItemImage::create(PIC_TAB_SELECTED, PIC_TAB_SELECTED)},
        m_handlers.tabClicked);
    m_button->setTag(m_entry.GetRole().roleId);

    if (!m_entry.GetFaces().empty())
    {
        const EmoticonCellEntry& face = m_entry.GetFaces().front();
        // Looks at the file of the first face only, as this is the one on the button. A set
        // without faces never gets here and stays disabled.
        m_isLoaded = !EmoticonObjectEntry::FindShippedFile(face.fileName).empty() ||
                     !EmoticonObjectEntry::FindCachedFile(face.fileName).empty();
        const Size size = m_button->getContentSize();
        for (const Ref<MenuItem>& state : m_button->getSubItems())
        {
            // Each state gets a picture of its own, because a node can have only one parent.
            const auto picture = EmoticonCell::CreatePicture(face, this, [this] { OnWebImgLoaded(); });
            // For a button of 200 by 100 and a face side of 150 the scale is 0.9 * 100 / 150 =
            // 0.6, so a full-sized face becomes 90 wide.
            picture->setScale(TAB_PICTURE_SHARE * std::min(size.width, size.height) / FaceSide());
            AddAt(state, picture, size.getCenter(), ANCHOR_CENTER, 1);
        }
    }
    m_button->setEnabled(m_isLoaded);
}

// The pictures of both button states report here, so it has to bear more than one call.
void EmoticonPanelObject::OnWebImgLoaded()
{
    m_isLoaded = true;
    m_button->setEnabled(true);
    m_handlers.pictureLoaded();
}

void EmoticonPanelObject::InitTable()
{
    const float width = GetVisibleSize().width;
    // Whole faces per page, at least one so that the division below holds on a narrow screen. With
    // a width of 1000 and a side of 300 there are 3 per page, each cell 333.3 wide, so a page
    // fills the screen exactly.
    const float facesPerPage = std::max(std::floor(width / FaceSide()), 1.0F);
    // Clearing first lets the method be called again without doubling the faces.
    m_table->ClearCell();
    for (const EmoticonCellEntry& face : m_entry.GetFaces())
    {
        const auto cell = makeRef<EmoticonCell>(face);
        cell->setContentSize({width / facesPerPage, FaceSide()});
        cell->SetCallback(m_handlers.faceClicked);
        m_table->AddCell(cell);
    }
    m_table->Refresh();
}

void EmoticonPanelObject::SetSelected(bool isSelected)
{
    m_button->setSelectedIndex(isSelected ? 1 : 0);
    m_dateInfo->setVisible(isSelected);
    m_table->setVisible(isSelected);
    // The tables of all tabs lie at the same place, so a hidden one must not take touches meant
    // for the visible one.
    m_table->SetTouchEnable(isSelected);
}

} // namespace KxMobile
