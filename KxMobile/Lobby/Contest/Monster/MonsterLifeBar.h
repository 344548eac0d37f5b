#pragma once

#include "Engine/Nodes/NineSliceSprite.h"
#include "Kobaltrix2/UserClient/Models/Ranking/MonsterRecords.h"

namespace KxMobile
{

/// A track with a bar for the life that a monster has left. It starts full; an empty bar keeps its two round ends.
class MonsterLifeBar : public Engine::Sprite
{
public:
    MonsterLifeBar();

    void SetLife(const Kx2::MonsterSetting& monster);

private:
    void SetWidth(float pixels);

    Engine::NineSliceSprite* m_bar = nullptr;
};

} // namespace KxMobile
