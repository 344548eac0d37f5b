/*
 * Gives the lobby page tests a signed-in player before a plain background, along with short ways
 * to the hub, the preferences and the log. It also holds the settings that the screenshot suites
 * run through, two languages on two screen shapes each. A test that needs a setting applies it
 * first and signs in afterwards.
 */
#pragma once

#include "Engine/Nodes/ColorLayer.h"
#include "Engine/Nodes/Scene.h"
#include "KxMobile/Common/Hub/UserApplication.h"
#include "KxMobile/Platform/Settings/UserPreferences.h"
#include "Tests/Support/Game/GameFixture.h"

#include <algorithm>

namespace Testing
{

/// A language and a screen in which a page is photographed.
struct Setting
{
    const char* name;
    KxMobile::LANGUAGE_TYPE language;
    Engine::Size screen;

    // GoogleTest finds this friend by argument lookup and prints the setting's name in its
    // messages instead of the bytes of the struct.
    friend void PrintTo(const Setting& setting, std::ostream* out) { *out << setting.name; }
};

inline const auto SETTINGS =
    testing::Values(Setting{"en_3_2", KxMobile::LANGUAGE_ENGLISH, GameFixture::DESIGN_SIZE},
                    Setting{"en_16_9", KxMobile::LANGUAGE_ENGLISH, GameFixture::SCREEN_16_9},
                    Setting{"cht_3_2", KxMobile::LANGUAGE_TRADITIONAL_CHINESE, GameFixture::DESIGN_SIZE},
                    Setting{"cht_16_9", KxMobile::LANGUAGE_TRADITIONAL_CHINESE, GameFixture::SCREEN_16_9});

/// Alice, signed in, before a plain cloth in place of the lobby.
class PageFixture : public GameFixture
{
protected:
    static constexpr const char* ALICE = Portal::TestPortal::ALICE;

    void SignIn()
    {
        LaunchWithoutStages();
        ConnectAs(ALICE);
        Show(Engine::ColorLayer::create({12, 61, 41, 255}));
    }

    // Only stores the values, so it has to come before SignIn, which launches the game with them.
    void Use(const Setting& setting)
    {
        shell.language = setting.language;
        screen = setting.screen;
    }

    // Matches any part of a single line; text that spans two log lines is not found.
    [[nodiscard]] bool IsLogged(const std::string& part) const
    {
        return std::ranges::any_of(LogLines(), [&](const auto& line) { return line.find(part) != std::string::npos; });
    }

    [[nodiscard]] bool AwaitText(const std::string& text)
    {
        return StepUntil([&] { return FindText(text) != nullptr; });
    }

    static KxMobile::UserApplication& Hub() { return KxMobile::UserApplication::sharedUserApplication(); }
    static KxMobile::UserPreferences& Preferences() { return KxMobile::UserPreferences::Instance(); }
};

} // namespace Testing
