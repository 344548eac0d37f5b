#include "StageFuzzing.h"

#include "Classes/GameApp.h"

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv,
                                   int (*callback)(const std::uint8_t* data, std::size_t size));

namespace Testing
{
namespace
{

/// An input is worth two frames of game time, without waiting for the portal, which is let catch up once in a while.
constexpr int FRAMES_PER_INPUT = 2;
constexpr int FRAME_MS = 16;
constexpr int INPUTS_BETWEEN_SETTLINGS = 16;
/// How long the lobby is given to explain why the last visit ended.
constexpr double EXPLANATION_SECONDS = 5;
constexpr double AUTOMATIC_SIGN_IN_SECONDS = 20;
constexpr double LEAVING_SECONDS = 120;

std::function<void(std::span<const std::uint8_t>)> g_feed;

int FeedOne(const std::uint8_t* data, std::size_t size)
{
    g_feed({data, size});
    return 0;
}

} // namespace

void StageFuzzing::RunFuzzer(const std::function<void(std::span<const std::uint8_t>)>& feed)
{
    g_feed = [this, feed](std::span<const std::uint8_t> input) {
        feed(input);
        if (HasFatalFailure())
        {
            std::cerr << "The game could not be brought back: " << SaveScreenshot("stage-fuzzer") << '\n';
            std::abort();
        }
        for (int frame = 0; frame < FRAMES_PER_INPUT; ++frame)
            StepOneFrameOf(FRAME_MS);
        if (++m_inputs % INPUTS_BETWEEN_SETTLINGS == 0)
            Step();
    };
    std::vector<std::string> words{"stage-fuzzer"};
    const char* options = std::getenv("FUZZ_OPTIONS");
    std::istringstream split(options ? options : "");
    for (std::string word; split >> word;)
        words.push_back(word);
    std::vector<char*> pointers;
    for (std::string& word : words)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);
    int count = static_cast<int>(words.size());
    char** arguments = pointers.data();
    std::exit(LLVMFuzzerRunDriver(&count, &arguments, FeedOne));
}

void StageFuzzing::SignInAgain(const std::string& why)
{
    std::cerr << "Visit " << ++m_visits + 1 << " after " << m_inputs << " inputs: " << why << '\n';
    GetPortal().CutNow(Portal::Door::BASE, Portal::Cut::CLOSE);
    ASSERT_TRUE(StepUntilStage(KxMobile::STAGE_LOGIN, LEAVING_SECONDS));
    // The game signs in by itself once the password has been stored; if the commands left the login screen so that
    // it cannot, the lobby is started as a sign-in would.
    while (Box() && !StepUntilStage(KxMobile::STAGE_LOBBY, 1))
        ConfirmBox();
    if (!StepUntilStage(KxMobile::STAGE_LOBBY, AUTOMATIC_SIGN_IN_SECONDS))
        ASSERT_NO_FATAL_FAILURE(GoToLobby());
    while (!AwaitBox(EXPLANATION_SECONDS).empty())
        ConfirmBox();
    ASSERT_NO_FATAL_FAILURE(AwaitLobby());
}

std::vector<Kx2::Command> StageFuzzing::SplitCommands(std::span<const std::uint8_t> input, std::uint8_t typeCount)
{
    std::vector<Kx2::Command> commands;
    while (input.size() >= 2)
    {
        const auto type = static_cast<std::uint8_t>(input[0] % typeCount);
        const std::size_t length = std::min<std::size_t>(input[1], input.size() - 2);
        commands.emplace_back(type, input.data() + 2, length);
        input = input.subspan(2 + length);
    }
    return commands;
}

} // namespace Testing
