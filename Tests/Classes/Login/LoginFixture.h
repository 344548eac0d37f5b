/*
 * Gives the login tests their common steps on top of the running game: submitting, reading boxes,
 * the picture code and the nickname dialog. Repeated refusals bring up a code picture;
 * PicturedCode() waits for it and asks the portal for the number, and SubmitWithCode() types that
 * number before logging in. What the portal answers is changed through Script(), or through its
 * doors.
 */
#pragma once

#include "Desktop/Portal/Login/Gatekeeper.h"
#include "KxMobile/Common/Hub/UserApplication.h"
#include "KxMobile/Common/Login/LoginView.h"
#include "KxMobile/Common/Login/NicknameRegisterView.h"
#include "KxMobile/Common/Login/VerifyCodeView.h"
#include "KxMobile/Platform/Language/SystemMessage.h"
#include "KxMobile/Platform/Settings/UserPreferences.h"
#include "Tests/Support/Game/GameFixture.h"

namespace Testing
{

/// The whole game, with the steps that the tests of the login screen share.
class LoginFixture : public GameFixture
{
protected:
    using Door = Portal::Door;
    using Reason = Kx2::AccessDenyReason;
    static constexpr const char* ALICE = Portal::TestPortal::ALICE;
    static constexpr const char* PASSWORD = Portal::TestPortal::PASSWORD;

    static std::string TextOf(Reason reason) { return KxMobile::SystemMessage::GetAccessDenyReason(reason); }
    static std::string StoredMode()
    {
        return KxMobile::UserPreferences::Instance().GetKeyAndValue(KxMobile::UserPreferences::LOGIN_MODE);
    }

    KxMobile::LoginView& Panel() { return The<KxMobile::LoginView>(); }
    void TapButton(const std::string& picture) { Tap(FindPicture(KxMobile::LocalizedPicture(picture))); }

    // The stage alone is not enough: it can be on show before the user client has its connection.
    [[nodiscard]] bool ReachesLobby()
    {
        return StepUntil([] {
            return theApp().GetCurrentStageKind() == KxMobile::STAGE_LOBBY &&
                   KxMobile::UserApplication::sharedUserApplication().GetUserClient()->IsConnected();
        });
    }

    /// A box with this text comes into view on the login screen; once it is confirmed, no other follows.
    void ExpectOneBox(const std::string& text)
    {
        EXPECT_EQ(AwaitBox(), text);
        // Leaves time for a late change of stage or an overlay that lingers, which the next two
        // checks would then catch.
        StepSeconds(0.5);
        EXPECT_EQ(theApp().GetCurrentStageKind(), KxMobile::STAGE_LOGIN);
        EXPECT_FALSE(IsLoadingOverlayShown());
        ConfirmBox();
        EXPECT_EQ(AwaitBox(1.5), "");
    }

    // Each box is confirmed before the next attempt. From a fresh start, the third refusal makes
    // the login ask for a picture code.
    void BeRefused(int times)
    {
        for (int attempt = 0; attempt < times; ++attempt)
        {
            SubmitLogin(ALICE, "wrong");
            EXPECT_EQ(AwaitBox(), TextOf(Reason::PASSWORD_INCORRECT));
            ConfirmBox();
        }
    }

    /// Null while none is shown.
    Engine::Node* CodePicture()
    {
        const auto* view = Find<KxMobile::VerifyCodeView>();
        const Engine::Node* holder = view ? view->getChildByTag(KxMobile::VerifyCodeView::PICTURE_TAG) : nullptr;
        return holder ? holder->getChildren().front().get() : nullptr;
    }

    // Waits for the picture first, so that the portal's latest code is the one on show. The check
    // is an EXPECT because an ASSERT cannot be used in a method that returns a value.
    int PicturedCode()
    {
        EXPECT_TRUE(StepUntil([this] { return CodePicture() != nullptr; }));
        return GetPortal().With<Portal::Gatekeeper>([](auto& gatekeeper) { return gatekeeper.GetLastVerifyCode(); });
    }

    // The number is typed without leading zeros, and before SubmitLogin(), which sends the form
    // off.
    void SubmitWithCode(int code)
    {
        ASSERT_NO_FATAL_FAILURE(ReachLoginScreen());
        Type(Panel().GetVerifyTextField(), std::to_string(code));
        SubmitLogin(ALICE);
    }

    // The dialog can exist while the loading overlay still covers it, so both are awaited before
    // anything is tapped.
    void AwaitNicknameDialog()
    {
        ASSERT_TRUE(StepUntil([this] { return Find<KxMobile::NicknameRegisterView>() && !IsLoadingOverlayShown(); }));
        StepSeconds(1.1);
    }

    void SubmitNickname(const std::string& nickname)
    {
        Type(Find<Engine::EditBox>(), nickname);
        Tap(FindPicture("OkNormal_1.png"));
    }

    // Runs the change inside With(), so a test never holds on to the gatekeeper's script.
    void Script(const std::function<void(Portal::Gatekeeper::Script&)>& change)
    {
        GetPortal().With<Portal::Gatekeeper>([&](auto& gatekeeper) { change(gatekeeper.GetScript()); });
    }
};

} // namespace Testing
