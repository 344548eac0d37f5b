#pragma once

#include "Kobaltrix2/UserClient/Models/Emotion/EmotionModel.h"
#include "KxMobile/Lobby/Emoticon/AnimateObj.h"
#include "KxMobile/Lobby/Emoticon/EmoticonPanelObject.h"
#include "KxMobile/UI/Panels/BasePanel.h"
#include "Vaskor/Concurrent/ConcurrentDeque.h"
#include "Vaskor/FiniteState.h"

#include <span>

namespace KxMobile
{

/// The table's emoticons: an icon that opens a panel of sets, and the animations over the senders' seats.
///
/// The owner adds three nodes to the scene: this layer, which holds the icon and does the work in its visit(), hidden
/// or not; GetPanel(); and GetAnimateNode(). Engine thread only, but for the model's callbacks, which only queue.
class EmoticonPanel : public Engine::Layer, public BasePanel, public Kx2::EmotionModelCallbacks
{
public:
    using UserToEmotionCommandType = Kx2::EmotionCommand;

    /// Asks the table's game for its sets. Points, here and below, are fractions of the visible screen.
    [[nodiscard]] static Engine::Ref<EmoticonPanel> create(const std::shared_ptr<Kx2::IUserClient>& userClient,
                                                           const std::shared_ptr<Kx2::IGameClient>& gameClient,
                                                           Engine::Point iconPosition);

    EmoticonPanel(const std::shared_ptr<Kx2::IUserClient>& userClient,
                  const std::shared_ptr<Kx2::IGameClient>& gameClient, Engine::Point iconPosition);
    ~EmoticonPanel() override;

    [[nodiscard]] std::uint32_t getUserId() const { return m_userId; }
    void setUserId(std::uint32_t id) { m_userId = id; }
    [[nodiscard]] Engine::Node* GetAnimateNode() const { return m_animateNode; }

    void SetAnimatePosition(std::span<const Engine::Point> seatPoints);
    /// Who sits at each of those points.
    void SetPlayerAccountId(std::span<const std::uint32_t> ids);
    void SetIconPosition(Engine::Point position);
    /// Closes the panel, hides the icon and drops the emoticons that wait. Nothing happens before the sets have come.
    void ClearAndHide();
    /// Sends a command whose content is a 32-bit zero.
    void SendCommand(UserToEmotionCommandType type);

    void visit() override;
    bool onTouchBegan(const Engine::Touch& /*touch*/) override { return m_panel->isVisible(); }
    void onTouchEnded(const Engine::Touch& touch) override;

    void OnEmotionRoleInfo(const std::vector<Kx2::NewRoleData>& roles) override;
    void OnEmotionPaidRoleInfo(const std::vector<Kx2::RolePaidInfo>& paidRoles) override;
    void OnEmotionInfo(Kx2::EmotionInfo info) override;
    void OnEmotionRefuse(Kx2::EmotionRefuse refusal) override;
    /// The game reports a purchase by a new list of paid sets, so this only traces.
    static void OnEmotionPurchaseResult(std::uint8_t result);

private:
    enum class EmoticonState
    {
        WAITING,
        SETS_READY,
        RUNNING
    };

    static constexpr std::uint8_t NO_ROLE = 0xFF;

    // The emoticons' way from and to the table: EmoticonPanel.cpp.
    void MarkOwned(const std::vector<Kx2::RolePaidInfo>& paidRoles);
    [[nodiscard]] const EmoticonObjectEntry* FindSet(std::uint8_t roleId) const;
    void OnEmoticonClick(BaseCell* sender);
    void OnBuyEmoticonClick();
    void Send(const Kx2::Command& command);
    void RequestAnimation(const Kx2::EmotionInfo& info);
    void CheckAnimation(AnimateObj& owner);

    // The icon and the panel: EmoticonPanelLayout.cpp.
    void InitUI();
    void InitEmoticonObjects();
    void ResetMenuList();
    void SetPanelShow(bool show);
    void OnIconClick() { SetPanelShow(true); }
    void OnBackClick() { SetPanelShow(false); }
    void OnTableMenuClick(const Engine::MenuItem* toggle);
    static void OnWebImgLoaded();

    std::uint32_t m_userId = 0;
    std::uint8_t m_chosenRoleId = NO_ROLE;
    /// What the model's callbacks have left for the engine thread.
    Vaskor::ConcurrentDeque<std::function<void()>> m_reports;
    std::unique_ptr<Kx2::EmotionModel> m_model;
    Vaskor::FiniteState<EmoticonState> m_state;

    std::vector<Engine::Point> m_seatPoints;
    std::map<std::uint32_t, Engine::Point> m_seatOfAccount;
    /// As last reported. The tabs have copies, made when the paid sets came.
    std::vector<EmoticonObjectEntry> m_entries;
    std::vector<Engine::Ref<EmoticonPanelObject>> m_tabs;
    AnimateObj m_own;
    AnimateObj m_others;

    Engine::Ref<Engine::Node> m_animateNode;
    Engine::Menu* m_iconMenu = nullptr;
    Engine::Menu* m_tabMenu = nullptr;
    float m_backButtonWidth = 0;
};

} // namespace KxMobile
