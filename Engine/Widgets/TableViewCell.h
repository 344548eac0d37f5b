#pragma once

#include "Engine/Nodes/Node.h"

namespace Engine
{

/// One row, or column, of a table view. The table places its lower left corner.
class TableViewCell : public Node
{
public:
    static constexpr int NOT_SHOWN = -1;

    [[nodiscard]] static Ref<TableViewCell> create() { return makeRef<TableViewCell>(); }

    /// The index that the table shows this cell at.
    [[nodiscard]] int getTableIndex() const { return m_tableIndex; }

private:
    friend class TableView;

    int m_tableIndex = NOT_SHOWN;
};

} // namespace Engine
