#include "KxMobile/Common/Facades/AvatarChangerCross.h"
#include "KxMobile/Common/Facades/FacebookCross.h"
#include "KxMobile/Common/Facades/KeyboardCorss.h"
#include "KxMobile/Common/Hub/WebLoginCode.h"
#include "Tests/Support/Game/GameFixture.h"

#include <gmock/gmock.h>

namespace KxMobile
{
namespace
{

using Facades = Testing::GameFixture;

struct ScriptedAvatars : IAvatarManager
{
    bool IsShowAvatar() const override { return isOn; }
    bool IsUsable() const override { return isUsable; }
    bool IsUploading() const override { return isUploading; }

    void Initialize(std::shared_ptr<Kx2::IUserClient>, std::int16_t, bool) override {}
    void SetImageDataToRequest(std::vector<std::uint8_t>) override { isUploading = true; }
    void OnReplyLcEncode(const std::string&) override {}
    void ClearAvatarImage() override {}
    void UpdateAndRequestSprite(std::uint32_t, Engine::Sprite*) override {}
    void UpdateAndRequestSprite(const std::string&, Engine::Sprite*) override {}
    void RemoveAvatarSprite(std::uint32_t) override {}
    void RemoveAvatarSprite(const std::string&) override {}
    bool RequestFbImage(const std::string&, const std::string&, WebSprite*) override { return false; }

    bool isOn = false;
    bool isUsable = false;
    bool isUploading = false;
};

TEST_F(Facades, ThePicturePickerOpensOnlyWhenTheAvatarCanBeChanged)
{
    LaunchWithoutStages();
    AvatarChangerCross& changer = AvatarChangerCross::Instance();
    changer.OpenContextMenu();
    auto manager = std::make_unique<ScriptedAvatars>();
    ScriptedAvatars& avatars = *manager;
    changer.Initialize(std::move(manager), nullptr, 35, false);
    changer.OpenContextMenu();
    EXPECT_EQ(AwaitBox(0.1), "");

    avatars.isOn = true;
    changer.OpenContextMenu();
    EXPECT_THAT(AwaitBox(), testing::EndsWith("\n" + deployment.customerServiceContact));
    ConfirmBox();
    avatars.isUsable = true;
    changer.OpenContextMenu();
    changer.SendImageData({1});
    changer.OpenContextMenu();
    EXPECT_THAT(AwaitBox(), testing::StartsWith("頭像上傳中"));
    EXPECT_EQ(shell.Count("CreateContextMenu"), 1U);
}

TEST_F(Facades, ASocialLoginNeedsANetworkAndGivesACodeForThePortal)
{
    LaunchWithoutStages();
    FacebookCross& social = FacebookCross::Instance();
    shell.hasNetwork = false;
    social.FacebookLogin();
    EXPECT_EQ(shell.Count("LoginToFB"), 0U);

    shell.hasNetwork = true;
    social.FacebookLogin();
    EXPECT_EQ(social.GetFacebookConnectionState(), FacebookCross::ConnectionState::CONNECTED);
    Kx2::ConnectParameters parameters;
    EXPECT_TRUE(FromWebLoginCode(social.GetFacebookLc(), parameters));
}

TEST_F(Facades, AFriendIsListedOnce)
{
    FacebookCross& social = FacebookCross::Instance();
    for (const char* id : {"7", "", "8", "7"})
        social.AddFacebookFriend(id, 0, 0, std::to_string(social.GetFriends().size()), "", 0);
    ASSERT_EQ(social.GetFriends().size(), 2U);
    EXPECT_EQ(social.GetFriends()[0].name, "0");
}

TEST_F(Facades, ATextFieldsPlaceholderCountsAsEmptyAndComesBack)
{
    std::string shown;
    const auto show = [&shown](const Support::JavaCall& call) {
        shown = call.Text(1);
        return Engine::JavaValue{};
    };
    shell.Handle("SetPlaceHolderWithJavaKeyboard", show);
    shell.Handle("SetStringWithJavaKeyboard", show);
    shell.Handle("GetTextWithJavaKeyboard", [&shown](const Support::JavaCall&) { return shown; });

    auto field = KeyboardCorss::CreateKeyboard(nullptr);
    field->CreateText({10, 20, 100, 40}, 0);
    EXPECT_EQ(shell.Last("CreateJavaKeyboard").Int(2), 580);
    field->SetPlaceHolder("Name", Engine::Colors::GRAY);
    EXPECT_EQ(field->GetText(), "");
    EXPECT_TRUE(field->OnBeginEditing());
    EXPECT_EQ(shown, "");
    field->OnEndEditing();
    EXPECT_EQ(shown, "Name");

    shown = "Ann";
    field->OnBeginEditing();
    field->OnEndEditing();
    EXPECT_EQ(field->GetText(), "Ann");
    field.reset();
    EXPECT_EQ(shell.Count("RemoveJavaKeyboard"), 1U);
}

} // namespace
} // namespace KxMobile
