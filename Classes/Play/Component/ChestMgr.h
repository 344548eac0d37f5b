#pragma once

#include "Engine/Input/TouchDelegate.h"
#include "Engine/Labels/Label.h"
#include "Kobaltrix2/Common/Table/ChestRecords.h"

class StarvelliumCallbacks;

/// The chest that counts down while the player plays, bounces when it is ready, and opens at a tap.
class ChestMgr : public Engine::Node, public Engine::TouchDelegate
{
public:
    /// The stage must outlive this.
    explicit ChestMgr(StarvelliumCallbacks& stage);

    void SetPlayerChestInfo(const PlayerChestInfo& info);
    void SetOpenChestInfo(const OpenChestInfo& info);
    /// Does nothing unless the chest is ready.
    void OpenChest();

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const Engine::Touch& touch) override;

private:
    enum class Look
    {
        READY = 0,
        WAITING = 1,
        HIDDEN = 2,
    };

    void GraphicBuilding();
    [[nodiscard]] ChestEntry& GetChestEntry() { return m_info.selector == 1 ? m_info.second : m_info.first; }
    void StartTimer();
    void StopTimer();
    void OnChestTick();
    void SetChestTime(std::uint32_t seconds);
    void ShowChest(Look look);
    void PlayChestBounce();
    void StopChestBounce();
    void PlayFingerMotion();
    void PlayChestOpen();
    void OnChestOpenEnd();
    [[nodiscard]] bool IsTouched(const Engine::Touch& touch) const;

    StarvelliumCallbacks& m_stage;
    PlayerChestInfo m_info;
    bool m_ready = false;
    bool m_resultReceived = false;
    bool m_opening = false;

    /// Only while the chest bounces.
    Engine::Ref<Engine::Sprite> m_bouncing;
    Engine::Sprite* m_chest = nullptr;
    Engine::Sprite* m_background = nullptr;
    Engine::Sprite* m_finger = nullptr;
    Engine::Label* m_label = nullptr;
};
