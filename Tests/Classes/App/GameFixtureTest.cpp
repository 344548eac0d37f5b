/*
 * Tests the fixture that drives the whole game: a portal handler that blocks, text typed into an
 * edit box, and assets that are missing. Each test launches the game and then acts on it through
 * the fixture.
 */
#include "Tests/Support/Game/GameFixture.h"
#include "Engine/Widgets/EditBox.h"
#include "KxMobile/Common/Hub/UserApplication.h"
#include "KxMobile/Platform/Sound/SoundController.h"

#include <gtest/gtest-spi.h>

#include <thread>

// Every test of the whole game leans on these.
namespace
{

using namespace KxMobile;
using WholeGame = Testing::GameFixture;

TEST_F(WholeGame, ASlowPortalCostsNoGameTime)
{
    LaunchWithoutStages();
    ConnectAs(Portal::TestPortal::ALICE);
    UserApplication& hub = UserApplication::sharedUserApplication();
    GetPortal().Call([](Portal::Context& context) {
        context.HandleService(Kx2::ServiceType::FINANCE, [](Portal::Session& session, Kx2::Command&) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            session.SendMoneyNotice();
        });
    });
    // A money notice left over from signing in could otherwise satisfy the wait below.
    hub.ClearNotify();
    hub.GetUserClient()->CreateServiceClient(Kx2::ServiceType::FINANCE)->SendCommand(Kx2::Command(1));

    NetNotify notify;
    EXPECT_TRUE(StepUntil([&] { return hub.NetNotifyProcess(notify) && notify.type == NetNotify::MONEY_CHANGED; }, 1));
}

TEST_F(WholeGame, TypingGoesThroughTheShellsTextField)
{
    LaunchWithoutStages();
    const Engine::EditBox* box = Show(Engine::EditBox::create({200, 50}, nullptr), {300, 300});
    Type(box, "alice");
    EXPECT_EQ(box->getText(), "alice");
    EXPECT_FALSE(box->isEditing());
}

TEST_F(WholeGame, WhateverIsMissingFailsTheTestEvenInAnEarlierRun)
{
    const auto play = [this] {
        Launch();
        static_cast<void>(Engine::Sprite::create("NoPicture.png"));
        static_cast<void>(Engine::Sprite::createWithSpriteFrameName("NoFrame.png"));
        SoundController::Instance().PlaySoundWithNormalVolume("NoSound.mp4");
        static_cast<void>(SystemText("NO_STRING"));
    };
    // The earlier run allows nothing, so its missing assets end it with status 1, and that failure
    // is what is expected here.
    EXPECT_NONFATAL_FAILURE(EarlierRun(play), "Exited with exit status 1");

    play();
    // One entry each for the picture, the frame, the sound and the text. "No" occurs in the first
    // three names but not in the capitals of "NO_STRING", which therefore needs its own call.
    EXPECT_EQ(MissingAssets().size(), 4U);
    AllowMissing("No");
    AllowMissing("NO_STRING");
}

} // namespace
