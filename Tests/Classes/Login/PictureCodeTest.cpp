/*
 * Covers the picture code that the login demands after repeated refusals. A verification server,
 * reached through either of two doors, sends the picture and judges the typed number, and only
 * then does the login go on to the account server. The tests close, cut or stall those doors and
 * expect one box per failed attempt, followed by a login that works.
 */
#include "LoginFixture.h"

using namespace KxMobile;

namespace
{

class PictureCode : public Testing::LoginFixture
{
protected:
    // Opening one door and closing the other decides which server the next picture has to come
    // from.
    void SetServersOpen(bool first, bool second)
    {
        GetPortal().SetOpen(Door::VERIFY, first);
        GetPortal().SetOpen(Door::VERIFY2, second);
    }
};

TEST_F(PictureCode, ComesWithTheThirdRefusalIsRenewedWhenWrongAndSignsInWhenRight)
{
    BeRefused(2);
    EXPECT_FALSE(Panel().GetVerifyTextField()->isVisible());
    BeRefused(1);
    const int first = PicturedCode();
    // The reference keeps the old node alive, so a new picture cannot land on its address and the
    // comparison of pointers below means something.
    const Engine::Ref<Engine::Node> firstPicture = CodePicture();

    SubmitLogin(ALICE);
    ExpectOneBox(SystemText("STRING_VERIFY_CODE_IS_EMPTY"));
    const std::size_t frames = GetPortal().Received(Door::ACCOUNT).size();
    // Dropping the last digit gives a wrong code: 1234 becomes 123. The unchanged frame count then
    // shows that the account server was not asked.
    SubmitWithCode(first / 10);
    ExpectOneBox(SystemText("STRING_VERIFY_CODE_INCORRECT"));
    EXPECT_EQ(GetPortal().Received(Door::ACCOUNT).size(), frames);
    EXPECT_NE(CodePicture(), firstPicture.get());

    SubmitWithCode(PicturedCode());
    ASSERT_TRUE(StepUntil([this] { return IsLoadingOverlayShown(); }));
    EXPECT_EQ(CodePicture(), nullptr);
    const Portal::Frame request = GetPortal().Received(Door::ACCOUNT).back();
    ASSERT_EQ(request.payload.size(), LOGIN_TRANSFER_REQUEST::SIZE);
    EXPECT_EQ(request.payload.at(4), 1) << "The login carries the verification server's answer";
    EXPECT_TRUE(ReachesLobby());
}

TEST_F(PictureCode, EitherServerWillDoAndEveryFurtherRefusalBringsANewPicture)
{
    SetServersOpen(false, true);
    BeRefused(3);
    for (const bool isFirstOpen : {true, false, true, false, true})
    {
        ReachLoginScreen();
        // The code is right and only the password is wrong, so each round ends in a refusal by the
        // account server. The doors are swapped after the code is read, which makes the next
        // picture come from the other server.
        Type(Panel().GetVerifyTextField(), std::to_string(PicturedCode()));
        SetServersOpen(isFirstOpen, !isFirstOpen);
        BeRefused(1);
    }
    SubmitWithCode(PicturedCode());
    EXPECT_TRUE(ReachesLobby());
}

TEST_F(PictureCode, WithBothServersDownAnAttemptEndsInOneBox)
{
    SetServersOpen(false, false);
    BeRefused(3);
    ExpectOneBox(SystemText("STRING_VERIFY_SERVER_UNAVAILABLE"));
    SubmitWithCode(1234);
    ExpectOneBox(SystemText("STRING_VERIFY_SERVER_UNAVAILABLE"));

    // Without a picture the player has nothing to type, and presses the button as it is.
    SetServersOpen(true, true);
    // Clears the 1234 left over from the attempt before.
    Type(Panel().GetVerifyTextField(), "");
    Tap(Panel().GetLoginButton());
    ExpectOneBox(SystemText("STRING_VERIFY_CODE_IS_EMPTY"));
    SubmitWithCode(PicturedCode());
    EXPECT_TRUE(ReachesLobby());
}

TEST_F(PictureCode, AServerThatDiesOrFallsSilentCostsOneBoxAndANewPicture)
{
    // The link's frames: login, answer, ready, picture, code, verdict.
    constexpr unsigned PICTURE = 4;
    constexpr unsigned VERDICT = 6;
    // With the second server closed, no other can step in and hide the cut.
    SetServersOpen(true, false);
    GetPortal().CutAt(Door::VERIFY, PICTURE, Portal::Cut::STALL);
    BeRefused(3);
    const std::string disconnected = SystemText("STRING_VERIFY_SERVER_DISCONNECTED");
    ExpectOneBox(SystemText("STRING_VERIFY_SERVER_UNAVAILABLE"));

    // CLOSE ends the link and STALL leaves it silent; the player reads the same text for both.
    for (const Portal::Cut cut : {Portal::Cut::CLOSE, Portal::Cut::STALL})
    {
        GetPortal().CutAt(Door::VERIFY, VERDICT, cut);
        if (CodePicture())
        {
            // This link dies while the player reads; the cut awaits the next one.
            GetPortal().CutNow(Door::VERIFY, Portal::Cut::RESET);
            SubmitWithCode(1234);
            ExpectOneBox(disconnected);
        }
        SubmitWithCode(1234);
        ExpectOneBox(disconnected);
    }
    SubmitWithCode(PicturedCode());
    EXPECT_TRUE(ReachesLobby());
}

TEST_F(PictureCode, TheFirstTileIsTheRightMostAndOnly255IsInk)
{
    HS_ENCODE_PIC picture;
    // 254 is one short of ink and has to come out white, at x = 192. The leading entries of 255
    // come out black, at x = 200.
    picture.pixels.fill(254);
    std::fill_n(picture.pixels.begin(), 384, 255);
    Scene().addChild(Engine::makeRef<VerifyCodeView>(picture, Engine::Point(95, 196)));

    EXPECT_EQ(CodePicture()->getWorldBoundingBox(), Engine::Rect(100, 100, 128, 48));
    EXPECT_EQ(PixelAt({192, 124}), (Engine::Color4{255, 255, 255, 255}));
    EXPECT_EQ(PixelAt({200, 124}), (Engine::Color4{0, 0, 0, 255}));
}

} // namespace
