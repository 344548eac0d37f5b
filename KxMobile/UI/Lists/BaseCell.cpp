/*
 * Passes a tap on a row to its callback.
 */
#include "KxMobile/UI/Lists/BaseCell.h"

void BaseCell::OnTouched()
{
    // A copy runs, so the callback may replace itself or destroy the cell.
    if (m_touchEnabled && m_callback)
        Callback{m_callback}(this);
}
