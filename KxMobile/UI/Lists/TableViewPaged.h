#pragma once

#include "Engine/Widgets/TableView.h"

namespace KxMobile
{

class TableViewPagedDelegate
{
public:
    virtual ~TableViewPagedDelegate() = default;

    /// Called at the end of every drag, also when the page stays the same.
    virtual void OnChangePageCallback(int /*page*/) {}
};

/// A table that can snap to pages of its own length. A long or a quick drag turns one page; any other springs back.
/// Page 0 is at offset 0: the left end, or the bottom.
class TableViewPaged : public Engine::TableView
{
public:
    [[nodiscard]] static Engine::Ref<TableViewPaged> create(Engine::TableViewDataSource* dataSource,
                                                            Engine::Size viewSize,
                                                            Engine::Ref<Engine::Node> container = nullptr);

    using TableView::TableView;

    /// The delegate is not owned, and may be null.
    void SetPaged(bool paged, TableViewPagedDelegate* delegate);
    /// The number of the last page that shows anything.
    [[nodiscard]] int GetMaxPage() const;
    [[nodiscard]] int GetCurrentPage() const { return m_page; }
    /// Glides to the page, or to the nearest that exists.
    void MovePage(int page);

protected:
    void onDragBegan() override;
    bool onDragReleased() override;

private:
    [[nodiscard]] float Along(Engine::Point point) const;
    [[nodiscard]] float Along(Engine::Size size) const { return Along(Engine::Point(size.width, size.height)); }

    bool m_paged = false;
    TableViewPagedDelegate* m_pageDelegate = nullptr;
    int m_page = 0;
    std::uint32_t m_dragStartTick = 0;
    float m_dragStartOffset = 0;
};

} // namespace KxMobile
