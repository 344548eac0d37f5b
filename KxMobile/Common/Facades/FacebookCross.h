#pragma once

#include "Engine/Nodes/Node.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

/// A friend on the social network. The numbers and texts besides id and name are the shell's, and only passed on.
struct FacebookFriend
{
    std::string id;
    std::int32_t firstValue = 0;
    std::int32_t secondValue = 0;
    std::string name;
    std::string firstText;
    std::string secondText;
    std::int32_t thirdValue = 0;
    std::int32_t fourthValue = 0;
};

/// A friend's picture, as a node or as a text that names it.
struct FacebookPicture
{
    std::string id;
    Engine::Ref<Engine::Node> picture;
    std::string text;
};

namespace KxMobile
{

/// The social network, as the shell offers it. Engine thread only.
class FacebookCross
{
public:
    /// The shell reports other values while a login is under way.
    enum class ConnectionState : int
    {
        FAILED = 2,
        CONNECTED = 3
    };
    using PictureReceiver = std::function<void(const FacebookPicture&)>;

    static FacebookCross& Instance();

    /// Whether wall posts are switched on, and how many may be made.
    [[nodiscard]] bool IsFacebookEnabled() const;
    [[nodiscard]] int GetFacebookCount() const;
    void FacebookPublish(const std::string& text);

    /// Does nothing without a network.
    void FacebookLogin();
    void FacebookLogout();
    [[nodiscard]] ConnectionState GetFacebookConnectionState() const;
    /// The login code for the portal. Never log it.
    [[nodiscard]] std::string GetFacebookLc() const;
    [[nodiscard]] std::string GetFacebookUserId() const;

    /// Asks for the next page of friends, which the shell reports through AddFacebookFriend.
    void LoadNextFBData();
    /// An empty or known id adds nothing.
    void AddFacebookFriend(const std::string& id, int firstValue, int secondValue, const std::string& name,
                           const std::string& text, int thirdValue);
    [[nodiscard]] const std::vector<FacebookFriend>& GetFriends() const { return m_friends; }
    /// For the friends list, which sorts them in place.
    [[nodiscard]] std::vector<FacebookFriend>& EditFriends() { return m_friends; }

    /// Without a receiver, SetFBImg does nothing.
    void SetPictureReceiver(PictureReceiver receiver) { m_pictureReceiver = std::move(receiver); }
    void SetFBImg(std::span<const std::uint8_t> encoded, const std::string& id);
    void SetFBImg(const std::string& text, const std::string& id);

    // The shell looks after these itself.
    void InitFacebook(const std::string& /*appId*/) {}
    void ReleaseFacebook() {}
    void SaveIsLoggedIn(bool /*isLoggedIn*/) {}
    [[nodiscard]] bool IsFacebookLoginCancelled() const { return false; }

private:
    std::vector<FacebookFriend> m_friends;
    PictureReceiver m_pictureReceiver;
};

} // namespace KxMobile
