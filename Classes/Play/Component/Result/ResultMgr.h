#pragma once

#include "Classes/Play/Component/Result/LightEffectMgr.h"
#include "Classes/Play/Component/Result/WinAction.h"
#include "Classes/Play/Component/Seats.h"
#include "Kobaltrix2/Common/Table/ResultRecords.h"

#include <optional>

class PokerController;

/// Shows who won and with what: frames on the winning cards, shades on the others, banners, lights and marks.
class ResultMgr : public Engine::Node
{
public:
    /// The card store must outlive this.
    explicit ResultMgr(const PokerController& cards);

    /// Shades every card in play.
    void ShowLoseCardFrame(const SeatStates& states, bool localFolded);
    /// Picks out the five best cards of a seat that wins.
    void ShowCardFrame(const CardResultInfo& result, int seat, int localSeat);
    void ClearCardFrame();

    /// The hand's banner and a ring of lights.
    void PlayResultEffect(int seat, HandKind kind);
    void PlayWinnerEffect(int seat, bool isBigWin);
    /// Whether the big-win animation has run to its end.
    [[nodiscard]] bool GetIsWinAction() const { return m_bigWin->IsPlayEnd(); }

    void ClearLightEffect(int seat);
    void ClearLightEffect();
    void ClearResultEffect();

private:
    /// What may lie over one card.
    struct Cover
    {
        Engine::Sprite* frame = nullptr;
        Engine::Sprite* mask = nullptr;

        void Shade() const;
        void Highlight() const;
        void Hide() const;
    };

    void CreateCardFrame();
    Cover SetPlayerCardFrame(int slot);
    Cover SetPublicCardFrame(int index);
    Cover CreateCover(Engine::Point position, float scale, int z);
    void SetWinCardFrame(CardData card, int localSeat);

    const PokerController& m_store;
    PerSeat<Engine::Ref<Engine::Node>> m_banners;
    PerSeat<Engine::Sprite*> m_winnerMarks{};
    PerSeat<Engine::Ref<LightEffectMgr>> m_lights;
    std::array<Cover, HOLE_SLOT_COUNT> m_holeCovers;
    std::array<Cover, BOARD_CARD_COUNT> m_boardCovers;
    bool m_localFolded = false;
    Engine::Ref<WinAction> m_bigWin;
    /// Where this node belongs among its siblings, while the big win has it in front of them all.
    std::optional<int> m_usualZ;
};
