#pragma once

#include "Engine/Nodes/Sprite.h"

#include <vector>

enum class ShockMode
{
    /// Slight, and lasts until it is stopped.
    TREMBLE = 0,
    /// Strong, and over in a quarter of a second.
    JOLT = 1,
};

/// Shakes cards about their places.
class ShockCardMgr : public Engine::Node
{
public:
    /// A card is listed once, however often it is added. Null, as an empty slot gives, is skipped.
    void AddShockCard(Engine::Sprite* card);
    void PlayShockEffect(ShockMode mode);
    /// Puts every card back and empties the list.
    void StopShockCard();

private:
    struct Shaken
    {
        Engine::Ref<Engine::Sprite> card;
        Engine::Point rest;
    };

    void ShockCard();

    ShockMode m_mode = ShockMode::TREMBLE;
    int m_ticks = 0;
    std::vector<Shaken> m_cards;
};
