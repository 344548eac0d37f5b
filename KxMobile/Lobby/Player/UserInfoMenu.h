#pragma once

#include "Engine/Nodes/Node.h"
#include "Kobaltrix2/Common/Records/UserRecords.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine
{
class Label;
class Sprite;
class Texture;
} // namespace Engine

namespace KxMobile
{

class LabelFX;
class LabelShadow;
class WebSprite;

enum class UserInfoMode
{
    SIMPLE = 0,
    FULL = 1,
    DIAMONDS = 2
};

/// The player's panel in the lobby's bottom left corner: avatar, nickname, money, experience and a logout button.
/// It places itself, so its parent must sit at the origin. Engine thread only.
class UserInfoMenu : public Engine::Node
{
public:
    /// The highest level that has a name of its own; above it a level shows its picture, when there is one.
    static constexpr int HIGHEST_NAMED_LEVEL = 18;

    ~UserInfoMenu() override;

    /// Names that stand in for the built-in ones of the levels, from level 0, when there are any.
    [[nodiscard]] virtual std::vector<std::string> getLevelString() const { return m_levelNames; }
    virtual void setLevelString(std::vector<std::string> names) { m_levelNames = std::move(names); }

    /// Builds the panel. Call it once, before anything else.
    void Init(UserInfoMode mode, bool avatarChangeBlocked, std::function<void()> onLogout, std::uint32_t accountId,
              const Kx2::UserProfile& profile);
    /// Called when the panel itself is touched.
    void SetUserInfoMenuCallback(std::function<void()> callback) { m_onTouch = std::move(callback); }

    void SetNickname(const std::string& nickname);
    void SetMoney(const std::string& text);
    /// A negative value hides the percentage. Only the full mode has the bar.
    void UpdateExpLine(int percent);
    /// Shows one of the app's pictures until the avatar service has a better one.
    void UpdateUserImage(const std::string& picture);
    void LoadFacebookAvatar(const std::string& socialId);

    // A stage that shows levels, titles or diamonds calls these after Init.

    /// The level's name; empty for one that has none.
    [[nodiscard]] std::string GetLevelString(int level) const;
    /// The level's badge: its picture above the named levels, else its name. The simple panel has none.
    void UpdateLevel(int level);
    /// The level's number, beside the badge.
    void UpdateLevelText(int level);
    /// A picture of the sprite-frame name when there is one, else the title in the colour of its kind (1 green,
    /// 2 white, 3 yellow; another keeps the colour). An empty title and frame change nothing.
    void SetTitleName(const std::string& title, int kind, const std::string& frameName);
    /// Only the diamond mode shows them.
    void SetDiamond(int diamonds);
    /// Shows the texture, whole, as the avatar; null changes nothing.
    void UpdateUserImage(const Engine::Ref<Engine::Texture>& texture);
    [[nodiscard]] WebSprite* GetUserImage() const { return m_avatar; }
    void RemoveAvatarChangerDialog(Engine::Node* dialog);
    void RemoveAvatarLoading(Engine::Node* loading);
    [[nodiscard]] bool IsAvatarLoadingRemoved() const { return m_isAvatarLoadingRemoved; }

private:
    /// A point of the panel's artwork, in the container.
    [[nodiscard]] Engine::Point OnPanel(Engine::Point point) const;
    void CreateNameAndMoney();
    void CreateLogoutButton(std::function<void()> onLogout);
    void CreateAvatar(const Kx2::UserProfile& profile);
    void CreateExpLine();
    void MakeRoomForDiamonds();
    void CreateTitleLabel();
    void UserInfoMenuEvent();
    void OnShowCameraAndPhotoLibMenu();

    UserInfoMode m_mode = UserInfoMode::FULL;
    std::uint32_t m_accountId = 0;
    bool m_avatarChangeBlocked = false;
    std::function<void()> m_onTouch;

    Engine::Node* m_container = nullptr;
    Engine::Node* m_panel = nullptr;
    WebSprite* m_avatar = nullptr;
    LabelShadow* m_nicknameLabel = nullptr;
    Engine::Node* m_moneyField = nullptr;
    Engine::Label* m_moneyLabel = nullptr;
    Engine::Label* m_diamondLabel = nullptr;
    Engine::Sprite* m_expLine = nullptr;
    Engine::Label* m_expLabel = nullptr;

    std::vector<std::string> m_levelNames;
    Engine::Node* m_levelBadge = nullptr;
    LabelShadow* m_levelText = nullptr;
    LabelFX* m_titleLabel = nullptr;
    Engine::Node* m_titlePicture = nullptr;
    bool m_isAvatarLoadingRemoved = false;
};

} // namespace KxMobile
