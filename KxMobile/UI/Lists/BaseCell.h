#pragma once

#include "Engine/Widgets/TableViewCell.h"

#include <functional>

/// Base of the rows of a BaseTableView. A cell keeps its children, actions and timers while it is scrolled out of view.
class BaseCell : public Engine::TableViewCell
{
public:
    using Callback = std::function<void(BaseCell* sender)>;

    /// Its place in the list; -1 until it is added.
    [[nodiscard]] virtual int getIndex() const { return m_index; }
    virtual void setIndex(int index) { m_index = index; }
    [[nodiscard]] virtual bool getTouchEnable() const { return m_touchEnabled; }
    virtual void setTouchEnable(bool enabled) { m_touchEnabled = enabled; }

    /// Redraws the content.
    virtual void UpdateData() {}
    [[nodiscard]] virtual Engine::Size GetCellSize() = 0;

    /// Runs the callback, if touches are enabled.
    virtual void OnTouched();
    // A finger has come down on the cell, and has left it.
    virtual void Selected() {}
    virtual void UnSelected() {}

    void SetCallback(Callback callback) { m_callback = std::move(callback); }

    void cleanup() override {}

private:
    int m_index = -1;
    bool m_touchEnabled = true;
    Callback m_callback;
};
