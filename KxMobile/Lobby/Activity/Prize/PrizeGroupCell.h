#pragma once

#include "Kobaltrix2/UserClient/Models/PrizeActivity/PrizeActivityRecords.h"
#include "KxMobile/UI/Lists/BaseCell.h"

/// The heading of a group of prize activities: its title and its dates.
class PrizeGroupCell : public BaseCell
{
public:
    explicit PrizeGroupCell(const Kx2::PrizeActivityGroupData& group);

    [[nodiscard]] Engine::Size GetCellSize() override;

private:
    Engine::Node* m_background;
};
