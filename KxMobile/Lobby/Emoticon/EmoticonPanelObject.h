#pragma once

#include "Engine/Labels/Label.h"
#include "Engine/Menus/MenuItemToggle.h"
#include "KxMobile/Lobby/Emoticon/EmoticonObjectEntry.h"
#include "KxMobile/UI/Lists/BaseTableView.h"

namespace KxMobile
{

/// One set's tab in the emoticon panel: its button, its table of faces and the line with its terms. The panel places
/// them, and they leave it when this object dies.
class EmoticonPanelObject : public Engine::Object
{
public:
    /// Ahead of the panel's own layer, which swallows whatever these leave.
    static constexpr int TOUCH_PRIORITY = -130;

    struct Handlers
    {
        /// The button's tag is the role id.
        Engine::MenuItem::Callback tabClicked;
        BaseCell::Callback faceClicked;
        std::function<void()> pictureLoaded;
    };

    /// `priority` is added to TOUCH_PRIORITY.
    EmoticonPanelObject(EmoticonObjectEntry entry, Handlers handlers, int priority);
    ~EmoticonPanelObject() override;

    /// Whether the button has its picture; until then it is disabled.
    [[nodiscard]] bool getIsInit() const { return m_isLoaded; }
    [[nodiscard]] Engine::MenuItemToggle* getButton() const { return m_button; }
    [[nodiscard]] Engine::Label* getDateInfo() const { return m_dateInfo; }
    [[nodiscard]] BaseTableView* getTable() const { return m_table; }
    [[nodiscard]] const EmoticonObjectEntry& GetEntry() const { return m_entry; }

    void InitTable();
    void SetDateInfo() { m_dateInfo->setString(m_entry.DescribeTerms()); }
    void SetSelected(bool isSelected);

private:
    void CreateButton();
    void OnWebImgLoaded();

    EmoticonObjectEntry m_entry;
    Handlers m_handlers;
    bool m_isLoaded = false;
    Engine::Ref<Engine::MenuItemToggle> m_button;
    Engine::Ref<Engine::Label> m_dateInfo;
    Engine::Ref<BaseTableView> m_table;
};

} // namespace KxMobile
