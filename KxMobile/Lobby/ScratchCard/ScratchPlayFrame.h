#pragma once

#include "Engine/Input/Touch.h"
#include "Engine/Nodes/RenderTexture.h"
#include "Kobaltrix2/Common/Prize/ScratchCardRecords.h"
#include "KxMobile/Lobby/ScratchCard/ScratchFrame.h"

#include <optional>

namespace KxMobile
{

/// One card under a cover that a finger rubs away.
class ScratchPlayFrame : public ScratchFrame
{
public:
    struct Actions
    {
        Action get;
        Action getAll;
        Action close;
        /// The player has scratched although there is no card.
        Action wantCard;
    };

    /// `card` is null when the player has none.
    ScratchPlayFrame(const Kx2::ScratchCardNextCard* card, const Actions& actions);

    /// Rubs along the touch's last move. The frame may be closed by it.
    void Scratch(const Engine::Touch& touch);
    /// Offers the prize if enough of the cover is gone. It reads the cover back, so call it only as a finger lifts.
    void EndScratch();

    [[nodiscard]] std::vector<Engine::Rect> GetTouchAreas() const override;

private:
    void BuildCover();
    void BuildHint();
    void SetScratchCardData(const Kx2::ScratchCardNextCard* card);
    void PlayScratchSound();
    [[nodiscard]] bool CanGetPrize() const;

    bool m_hasCard;
    Action m_wantCard;
    Engine::RenderTexture* m_cover;
    Engine::Rect m_area; ///< In the cover's coordinates.
    Engine::Ref<Engine::Sprite> m_brush;
    Engine::Node* m_hint;
    Engine::Node* m_get;
    Engine::Node* m_auto;
    std::optional<unsigned> m_sound;
    std::uint32_t m_soundStart = 0;
};

} // namespace KxMobile
