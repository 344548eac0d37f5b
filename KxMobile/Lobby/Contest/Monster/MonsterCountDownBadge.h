#pragma once

#include "Engine/Nodes/Sprite.h"
#include "Vaskor/DateTime.h"

class CountDownLabel;

namespace KxMobile
{

/// Hangs by its top edge under the contest icon while the next monster is on its way.
class MonsterCountDownBadge : public Engine::Sprite
{
public:
    MonsterCountDownBadge();

    /// Counts down to a moment of the server's time.
    void Start(Vaskor::DateTime arrival);

private:
    CountDownLabel* m_countDown;
};

} // namespace KxMobile
