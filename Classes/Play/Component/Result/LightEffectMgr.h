#pragma once

#include "Engine/Nodes/Sprite.h"

#include <vector>

/// The ring of running lights around a seat that wins a pot.
class LightEffectMgr : public Engine::Node
{
public:
    void Start(int seat);
    void Stop();

    void visit() override;

private:
    void InitLight(int seat);
    void ChangeLight();

    std::vector<Engine::Sprite*> m_lights;
    std::uint32_t m_lastChange = 0;
};
