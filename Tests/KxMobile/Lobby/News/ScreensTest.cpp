/*
 * Walks through the greeting on several devices and saves a screenshot of each stop, from the
 * three news tabs to the menu of further games.
 */
#include "GreetingFixture.h"
#include "Tests/Support/Game/Device.h"

using namespace KxMobile;
using Testing::Device;
using Testing::GameFixture;

namespace
{
class GreetingScreens : public Testing::GreetingFixture, public testing::WithParamInterface<Device>
{
};

TEST_P(GreetingScreens, Open)
{
    const std::string name = GetParam().name;
    // Language and screen are set before the sign-in, so that the whole walk runs with them.
    shell.language = GetParam().language;
    screen = GetParam().screen;
    SignInAndWait();

    int page = 0;
    for (const char* tab : {"Hello 歡迎", "Gifts 好禮", "Coins 儲值"})
    {
        Tap(FindText(tab));
        StepSeconds(0.3);
        // The counter goes before the device name, which gives names such as "news-1-en".
        SaveScreenshot("news-" + std::to_string(++page) + "-" + name);
    }
    Tap(FindPicture("News_Close_Normal.png"));
    Tap(FindPicture("CommonUI_Back_To_Lobby_Normal.png"));
    StepSeconds(0.5);
    EXPECT_TRUE(IsMenuShown());
    SaveScreenshot("more-games-" + name);
}

// English is taken in both screen sizes and each Chinese script in one. The first member ends up
// in the file names, so it must differ from device to device.
INSTANTIATE_TEST_SUITE_P(Devices, GreetingScreens,
                         testing::Values(Device{"en", LANGUAGE_ENGLISH, GameFixture::DESIGN_SIZE},
                                         Device{"en-wide", LANGUAGE_ENGLISH, GameFixture::SCREEN_16_9},
                                         Device{"chs", LANGUAGE_SIMPLIFIED_CHINESE, GameFixture::DESIGN_SIZE},
                                         Device{"cht-wide", LANGUAGE_TRADITIONAL_CHINESE, GameFixture::SCREEN_16_9}));
} // namespace
