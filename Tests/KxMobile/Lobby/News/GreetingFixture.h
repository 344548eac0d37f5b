/*
 * Gives the tests of the news panel and the games menu a common base: it serves news pages from a
 * string, signs in, tells which panel is open, and reads or sets the stored day number that
 * decides what opens by itself. Replies and stored numbers have to be set before signing in, since
 * the panels open during it.
 */
#pragma once

#include "Desktop/Portal/Web/GameList.h"
#include "Desktop/Portal/Web/NewsPages.h"
#include "KxMobile/Lobby/MoreGames/LobbyGameMenu.h"
#include "KxMobile/Lobby/News/DayNumber.h"
#include "KxMobile/Lobby/News/News.h"
#include "KxMobile/Platform/Settings/UserPreferences.h"
#include "Tests/Support/Game/GameFixture.h"

#include <algorithm>

namespace Testing
{

/// A page that is current, unless its fields say otherwise.
inline std::string NewsPage(const std::string& name, const std::string& fields = "")
{
    // The fields are inserted as they are, so they must be complete XML elements.
    return "<page><labelName>" + name + "</labelName><endDate>2999-1-1-0-0</endDate>" + fields + "</page>";
}

/// For the two panels that open by themselves.
class GreetingFixture : public GameFixture
{
protected:
    void ServeNews(const std::string& pages)
    {
        OverrideWeb(Portal::NewsPages::FILE_PATH, Portal::WebReply::Xml("<news>" + pages + "</news>"));
    }

    bool IsNewsShown() const { return Find<KxMobile::News>() != nullptr; }
    bool IsMenuShown() const
    {
        // The menu can exist while hidden, so finding it is not enough, unlike for the news.
        const auto* menu = Find<KxMobile::LobbyGameMenu>();
        return menu && menu->IsShown();
    }

    /// Leaves open whatever opens by itself.
    void SignInAndWait()
    {
        SignIn();
        // A failed ASSERT leaves this helper but not the calling test, which goes on to its next
        // line.
        ASSERT_TRUE(StepUntil([this] { return Find<KxMobile::LobbyGameMenu>() && !IsLoadingOverlayShown(); }));
        StepSeconds(0.5);
    }

    void OpenByIcon(const std::string& caption)
    {
        Tap(FindText(caption));
        StepSeconds(0.5);
    }

    std::string AliceId() { return std::to_string(GetPortal().GetAccount(Portal::TestPortal::ALICE).id); }
    int StoredDayNumber() { return KxMobile::UserPreferences::Instance().GetKeyAndInteger("LOGIN_TIMES" + AliceId()); }
    void StoreDayNumber(int number)
    {
        KxMobile::UserPreferences::Instance().SetKeyAndInteger("LOGIN_TIMES" + AliceId(), number);
    }
    // The last two digits count sign-ins within the day: the first stores this number, the second
    // this number plus 1.
    static int FirstOfToday() { return KxMobile::DayNumber::Today() * 100; }

    /// Of analytics events.
    std::ptrdiff_t CountEvents(const std::string& action, const std::string& label) const
    {
        const auto events = shell.Calls("SendEvent");
        return std::count_if(events.begin(), events.end(),
                             [&](const auto& event) { return event.Text(1) == action && event.Text(2) == label; });
    }
};

} // namespace Testing
