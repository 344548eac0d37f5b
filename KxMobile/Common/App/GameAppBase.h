#pragma once

#include "KxMobile/Common/App/StageBase.h"
#include "KxMobile/Common/App/StageKind.h"
#include "KxMobile/Common/Finance/FinanceClientForIOS.h"
#include "KxMobile/Common/Hub/NetNotify.h"

#include <array>
#include <memory>
#include <optional>

namespace Kx2
{
class IUserClient;
}

namespace KxMobile
{

enum class APP_STATUS
{
    BACKGROUND = 0,
    FOREGROUND = 1
};

/// The part of the main loop that every game on this framework shares. It holds the current stage, which the derived
/// application switches, and owns the finance client while the portal is connected. Engine thread only.
class GameAppBase : public FinanceClientCallbacks, public Engine::Object
{
public:
    GameAppBase();
    ~GameAppBase() override;

    [[nodiscard]] static std::string GetStageName(GAME_STAGE kind);

    /// Shows the loading overlay and asks for a stage; the switch happens in the next frame.
    void ChangeStage(GAME_STAGE kind);
    /// Null before the first stage.
    [[nodiscard]] StageBase* GetStage() const { return m_stage; }
    /// While a new stage is being created and begun, this is still the kind of the old one.
    [[nodiscard]] GAME_STAGE GetCurrentStageKind() const { return m_currentKind; }
    [[nodiscard]] GAME_STAGE GetRequestedStageKind() const { return m_requestedKind; }
    [[nodiscard]] GAME_STAGE GetPreviousStageKind() const { return m_previousKind; }

    /// What the shell last reported.
    [[nodiscard]] bool IsNetworkAvailable() const;
    /// Whether the loading stage has been shown since the launch or the last forced logout.
    [[nodiscard]] bool GetLogoSoundFlag() const { return m_logoSoundFlag; }
    void SetLogoSoundFlag(bool flag) { m_logoSoundFlag = flag; }

    /// One frame's event, sound switch-back, message box, finance step and network check.
    void GameBaseLoop();
    /// `stage` may be null.
    void ParseEvent(const GameEvent& event, StageBase* stage);
    void NetProcess(const NetNotify& notify, StageBase& stage);

    /// Only records the prize; its box is shown once the lobby or the store runs.
    void OnAttainTotalMoney(unsigned currency, int amount, std::string text) override;
    virtual void OnAppStatusChanged(APP_STATUS status);

    /// The app's page in the phone's store.
    [[nodiscard]] virtual std::string GetCommentURL() const = 0;
    /// Starts the configuration downloads. Called in every frame that has a network.
    virtual void GetGameConfig() = 0;
    [[nodiscard]] virtual std::shared_ptr<Kx2::IUserClient> GetUserClient() const = 0;
    /// Makes the stage of the requested kind, or null.
    [[nodiscard]] virtual Engine::Ref<StageBase> CreateStage() = 0;

protected:
    Engine::Ref<StageBase> m_stage;
    GAME_STAGE m_currentKind = STAGE_MAX;
    GAME_STAGE m_requestedKind = STAGE_MAX;
    GAME_STAGE m_previousKind = STAGE_MAX;

private:
    struct Prize
    {
        std::int64_t amount = 0;
        std::string text;
    };

    void OnClickedBackkey();
    void RestoreSoundWhenDue();
    void FinanceProcess();
    void NetworkLoop();
    void OnNetworkNoAvailable();
    void CreateFinanceClient();
    void DestroyFinanceClient();

    std::shared_ptr<FinanceClientForIOS> m_financeClient;
    /// The tick of the return to the foreground, until sound has been switched back on.
    std::optional<std::uint32_t> m_foregroundTick;
    /// Coins, then diamonds.
    std::array<Prize, 2> m_prizes;
    bool m_hasPrizes = false;
    bool m_logoSoundFlag = false;
    bool m_noNetworkShown = false;
};

} // namespace KxMobile
