#pragma once

#include "KxMobile/UI/Lists/BaseTableView.h"

namespace KxMobile
{

/// Base of the activity panel's two pages: a vertical table that places itself at the foot of the panel.
class ActivityList : public Engine::Node
{
protected:
    /// `area` gives the table's size in design pixels.
    ActivityList(const Engine::Rect& area, Engine::Size panelSize);

    [[nodiscard]] BaseTableView& Table() const { return *m_table; }
    /// Posts one of the names in ActivityEvents.h.
    void Post(const char* event);

private:
    BaseTableView* m_table;
};

} // namespace KxMobile
