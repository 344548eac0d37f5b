// Many hands in one run of the game: visits that sign in, change tables and sign out again.
//
// STARVELLIUM_SOAK_HANDS sets how many hands are played; `./check soak` plays the long form.

#include "Classes/GameApp.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Nodes/Node.h"
#include "KxMobile/Lobby/Offer/DepositFavorView.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "Tests/Support/Table/TableFixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <unistd.h>

using namespace ResourceNames;
using KxMobile::LocalizedText;
using enum PlayStage::GameState;

namespace
{

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define STARVELLIUM_SANITIZED
#endif
#endif

#ifdef STARVELLIUM_SANITIZED
/// The sanitizers slow the game several times over, and keep freed memory aside, so the resident set says nothing.
constexpr int SHORT_FORM_HANDS = 90;
constexpr bool IS_MEMORY_MEASURED = false;
#else
constexpr int SHORT_FORM_HANDS = 180;
constexpr bool IS_MEMORY_MEASURED = true;
#endif
constexpr int HANDS_PER_TABLE = 20;
constexpr int TABLES_PER_VISIT = 3;
/// Memory at the end is compared with what it was after the visit that played this share of the hands, or after the
/// second visit if that is later: by then the caches have filled.
constexpr int MEMORY_BASELINE_DIVISOR = 20;
constexpr double MEMORY_GROWTH_ALLOWED = 0.05;
constexpr double OFFER_SECONDS = 2;
constexpr double BOX_SECONDS = 2;
constexpr char LOGOUT_BUTTON[] = "CommonUI_User_Logout_Normal_EN.png";

int HandsToPlay()
{
    const char* asked = std::getenv("STARVELLIUM_SOAK_HANDS");
    return asked ? std::atoi(asked) : SHORT_FORM_HANDS;
}

/// The resident set of this process, in bytes.
std::size_t ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    std::size_t resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

/// The descriptors open in this process: sockets, files and pipes.
std::size_t OpenDescriptors()
{
    const std::filesystem::directory_iterator entries("/proc/self/fd");
    return static_cast<std::size_t>(std::distance(begin(entries), end(entries)));
}

struct Counts
{
    std::size_t nodes;
    std::size_t textures;
    std::size_t descriptors;

    bool operator==(const Counts&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Counts& counts)
{
    return out << counts.nodes << " nodes, " << counts.textures << " textures and " << counts.descriptors
               << " open descriptors";
}

class Endurance : public Testing::TableFixture
{
protected:
    Endurance()
    {
        portalSettings.seed = SEED;
        // What the peers record for other tests would grow without end here.
        portalSettings.recordFrames = false;
        Script([](Portal::DealerScript& script) { script.botStyle = Portal::BotStyle::NATURAL; });
    }

    static constexpr unsigned SEED = 13;

    /// Closes boxes until one with this text comes, and confirms that one too.
    bool ConfirmsBox(const std::string& text)
    {
        for (std::string shown = AwaitBox(); !shown.empty(); shown = AwaitBox())
        {
            ConfirmBox();
            if (shown == text)
                return true;
        }
        return false;
    }

    void CloseBoxes()
    {
        while (Box())
        {
            ConfirmBox();
            Step();
        }
    }

    /// Plays hands at the table until `hands` have been played in all, or `until` is reached.
    void PlayHands(int until)
    {
        for (; m_played < until; ++m_played)
        {
            ASSERT_TRUE(PlayRandomHand(m_random))
                << "hand " << m_played << " stalled in state " << (Table() ? Table()->GetState() : -1) << " with "
                << GetPortal().GetAccount(Portal::TestPortal::ALICE).money << " coins"
                << (Box() ? ", showing " + Box()->GetText() : "");
        }
    }

    void ChangeTable()
    {
        Click(BUTTON_CHANGE_TABLE);
        ASSERT_TRUE(ConfirmsBox(LocalizedText("STRING_CHANGE_TABLE")));
        ASSERT_TRUE(StepUntilStage(KxMobile::STAGE_LOBBY));
        ASSERT_TRUE(StepUntilStage(KxMobile::STAGE_PLAY)) << "No seat at another table";
    }

    void LeaveAndSignOut()
    {
        CloseBoxes();
        PressBackKey();
        ASSERT_TRUE(ConfirmsBox(LocalizedText("STRING_LEAVE_GAME")));
        ASSERT_TRUE(StepUntilStage(KxMobile::STAGE_LOBBY));
        // Chips left come back as money, and a box says so.
        while (!AwaitBox(BOX_SECONDS).empty())
            ConfirmBox();
        AwaitLobby();
        // The lobby may offer a deposit by itself after a while; the back key closes it.
        StepSeconds(OFFER_SECONDS);
        if (const auto* offer = Find<KxMobile::DepositFavorView>(); offer && offer->IsObjectShow())
            PressBackKey();
        Tap(FindPicture(LOGOUT_BUTTON));
        ASSERT_TRUE(StepUntilStage(KxMobile::STAGE_LOGIN));
        ReachLoginScreen();
        StepSeconds(1);
        Settle();
    }

    static Counts Count() { return {Engine::Node::getLiveCount(), Engine::Texture::getLiveCount(), OpenDescriptors()}; }

    std::mt19937 m_random{SEED};
    int m_played = 0;
};

TEST_F(Endurance, HandsOverTheTickWrapKeepChipsCountsAndMemory)
{
    const int hands = HandsToPlay();
    const int memoryBaselineHands = hands / MEMORY_BASELINE_DIVISOR;
    std::optional<Counts> level;
    std::optional<std::size_t> memoryBaseline;
    for (int visit = 0; m_played < hands; ++visit)
    {
        // Random play loses money on the whole, and a player who cannot top up is sent from the table.
        GetPortal().SetMoney(Portal::TestPortal::ALICE, Portal::TestPortal::MONEY);
        ASSERT_NO_FATAL_FAILURE(SignIn());
        ASSERT_NO_FATAL_FAILURE(AwaitLobby());
        ASSERT_NO_FATAL_FAILURE(TakeSeat(100, 40));
        for (int table = 0; table < TABLES_PER_VISIT && m_played < hands; ++table)
        {
            if (table > 0)
                ASSERT_NO_FATAL_FAILURE(ChangeTable());
            ASSERT_NO_FATAL_FAILURE(PlayHands(std::min(hands, m_played + HANDS_PER_TABLE)));
        }
        ASSERT_NO_FATAL_FAILURE(LeaveAndSignOut());
        shell.ClearCalls();

        // The first visit fills the caches; after it, every visit leaves the same behind.
        const Counts counts = Count();
        const std::size_t resident = ResidentBytes();
        std::cout << "After visit " << visit << " and " << m_played << " hands: " << counts << ", " << resident / 1024
                  << " KiB resident, " << GetPortal().GetAccount(Portal::TestPortal::ALICE).money << " coins"
                  << std::endl;
        if (!level)
            level = counts;
        else
            EXPECT_EQ(counts, *level) << "after visit " << visit;
        if (!memoryBaseline && visit > 0 && m_played >= memoryBaselineHands)
            memoryBaseline = resident;
    }

    if (!IS_MEMORY_MEASURED)
        return;
    ASSERT_TRUE(memoryBaseline) << "Too few hands to compare memory";
    EXPECT_LE(static_cast<double>(ResidentBytes()), static_cast<double>(*memoryBaseline) * (1 + MEMORY_GROWTH_ALLOWED));
}

} // namespace
