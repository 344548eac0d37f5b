// The game's frames at a full table and in the lobby, each set against a reference taken in the same run: the same
// quads drawn with bare OpenGL ES calls, the frames of the same hand, the files and text of a settled screen.
//
// The whole game runs in this process as in the tests, on the stepped clock, with the local portal on loopback.

#include "BareDrawing.h"
#include "FileWatch.h"

#include "Classes/GameApp.h"
#include "Engine/Graphics/GlDevice.h"
#include "Engine/Graphics/Renderer.h"
#include "KxMobile/Lobby/Offer/DepositFavorView.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "Tests/Support/Table/TableFixture.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <iostream>
#include <set>

namespace
{

using namespace Engine;
using Clock = std::chrono::steady_clock;

constexpr double MOST_TIMES_BARE = 1.3;
constexpr double MOST_LIBRARY_SHARE = 0.1;
constexpr double MOST_P99_TIMES_MEDIAN = 3;
constexpr int FRAMES_COMPARED = 300;
constexpr int HANDS_TIMED = 2;
constexpr int SETTLED_FRAMES = 300;
constexpr std::chrono::hours LONG_TURN{1};
constexpr std::size_t NAMES_SHOWN = 20;
constexpr double SETTLING_SECONDS = 3;

/// Reports a figure that was missed. The message is kept, since the benchmark library holds on to it.
void Miss(benchmark::State& state, const std::string& message)
{
    static std::string kept;
    kept = message;
    state.SkipWithError(kept.c_str());
}

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// The engine thread's own processor time. The rasteriser runs on it too, so this is the whole work of a frame, without
/// the time that other processes on the machine took from it.
double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double Percentile(std::vector<double> values, double share)
{
    const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index), values.end());
    return values[index];
}

/// The game, with every seat taken: Alice at 0 and bots that check and call at the others.
class Game : public Testing::TableFixture
{
public:
    /// While set, each frame is drawn, finished and timed.
    std::vector<double>* frameSeconds = nullptr;
    /// While set as well, the engine thread's processor time of each frame.
    std::vector<double>* frameThreadSeconds = nullptr;
    /// While set, it runs each frame in place of the director.
    std::function<void()> frameRunner;

    /// What the frame as it stands draws.
    void Record(DrawList& list) const
    {
        const View& view = View::getInstance();
        list.restart(withAlpha(Colors::BLACK, OPAQUE));
        Renderer& renderer = Renderer::getInstance();
        renderer.beginRecording(list, view.getVisibleRect(), view.getScale());
        Director::getInstance().getRunningScene()->visit();
        if (Node* overlay = Director::getInstance().getOverlayNode())
            overlay->visit();
        renderer.endRecording();
    }

    void LeaveForTheLobby()
    {
        PressBackKey();
        ASSERT_TRUE(StepUntil([this] { return Box() != nullptr; }));
        ConfirmBox();
        ASSERT_TRUE(StepUntilStage(KxMobile::STAGE_LOBBY));
        while (!AwaitBox(2).empty())
            ConfirmBox();
        AwaitLobby();
        StepSeconds(2);
        if (const auto* offer = Find<KxMobile::DepositFavorView>(); offer && offer->IsObjectShow())
            PressBackKey();
        StepSeconds(2);
    }

    /// The art and data folders.
    void WatchFiles(Benchmarks::FileWatch& watch) const
    {
        watch.Watch(deployment.artFolder);
        watch.Watch(DataFolder());
    }

protected:
    void RunDirectorFrame() override
    {
        if (frameRunner)
        {
            frameRunner();
            return;
        }
        if (!frameSeconds)
        {
            TableFixture::RunDirectorFrame();
            return;
        }
        const double threadStart = ThreadSeconds();
        const auto start = Clock::now();
        Director::getInstance().drawFrame();
        glFinish();
        frameSeconds->push_back(SecondsSince(start));
        if (frameThreadSeconds)
            frameThreadSeconds->push_back(ThreadSeconds() - threadStart);
    }
};

Game* game = nullptr;

/// Takes turns, a frame each: the game's whole frame, drawn and finished; and a frame split in three. The library's
/// part of it is the frame run without drawing (timers, actions, the stages' logic and a traversal) followed by
/// recording what it draws (a second traversal, and the batching), so the share it gives is an upper bound. Then the
/// device draws the recorded list, and so do bare calls.
void FullTableFrame(benchmark::State& state)
{
    // The first drawn frame makes the context.
    static_cast<void>(game->Capture());
    Benchmarks::BareDrawing bare;
    DrawList list;
    const View& view = View::getInstance();
    std::vector<double> whole;
    double librarySeconds = 0;
    double deviceSeconds = 0;
    double bareSeconds = 0;
    for ([[maybe_unused]] auto iteration : state)
    {
        game->frameSeconds = &whole;
        game->Step();
        game->frameSeconds = nullptr;

        game->frameRunner = [&] {
            const auto start = Clock::now();
            Director::getInstance().stepFrame();
            game->Record(list);
            librarySeconds += SecondsSince(start);
        };
        game->Step();
        game->frameRunner = nullptr;

        auto start = Clock::now();
        GlDevice::getInstance().drawToScreen(list, view.getVisibleRect(), view.getFrameSize());
        glFinish();
        deviceSeconds += SecondsSince(start);

        start = Clock::now();
        bare.Draw(list, view.getVisibleRect(), view.getFrameSize());
        glFinish();
        bareSeconds += SecondsSince(start);
    }

    double wholeSeconds = 0;
    for (const double seconds : whole)
        wholeSeconds += seconds;
    const double frames = static_cast<double>(state.iterations());
    const double timesBare = wholeSeconds / bareSeconds;
    const double libraryShare = librarySeconds / wholeSeconds;
    state.counters["whole_ms"] = wholeSeconds / frames * 1000;
    state.counters["library_ms"] = librarySeconds / frames * 1000;
    state.counters["device_ms"] = deviceSeconds / frames * 1000;
    state.counters["bare_ms"] = bareSeconds / frames * 1000;
    state.counters["times_bare"] = timesBare;
    state.counters["library_share"] = libraryShare;
    state.counters["batches"] = static_cast<double>(list.getBatches().size());
    state.counters["triangles"] = static_cast<double>(list.getVertices().size()) / 3;
    if (timesBare > MOST_TIMES_BARE)
        Miss(state, "A frame of the full table costs " + std::to_string(timesBare) + " times the bare drawing");
    else if (libraryShare > MOST_LIBRARY_SHARE)
        Miss(state, "The library's own share is " + std::to_string(libraryShare) + " of the frame");
}

/// Every frame of whole hands, from the last one's end to the pay-out of the next. A hitch is a frame that does much
/// more work than the others, so the figure is taken over the engine thread's processor time; the frames' time on the
/// wall clock, which also holds whatever else the machine was doing, is reported beside it.
void HandFrames(benchmark::State& state)
{
    double worst = 0;
    double worstWall = 0;
    for ([[maybe_unused]] auto iteration : state)
    {
        std::vector<double> frames;
        std::vector<double> threadFrames;
        game->frameSeconds = &frames;
        game->frameThreadSeconds = &threadFrames;
        const bool finished = game->FinishHand();
        game->frameSeconds = nullptr;
        game->frameThreadSeconds = nullptr;
        if (!finished)
        {
            state.SkipWithError("The hand stalled");
            return;
        }
        const double median = Percentile(threadFrames, 0.5);
        const double p99 = Percentile(threadFrames, 0.99);
        if (p99 / median > worst)
        {
            worst = p99 / median;
            state.counters["frames"] = static_cast<double>(threadFrames.size());
            state.counters["median_ms"] = median * 1000;
            state.counters["p99_ms"] = p99 * 1000;
            state.counters["max_ms"] = *std::max_element(threadFrames.begin(), threadFrames.end()) * 1000;
        }
        const double wallMedian = Percentile(frames, 0.5);
        const double wallP99 = Percentile(frames, 0.99);
        if (wallP99 / wallMedian > worstWall)
        {
            worstWall = wallP99 / wallMedian;
            state.counters["wall_median_ms"] = wallMedian * 1000;
            state.counters["wall_p99_ms"] = wallP99 * 1000;
        }
    }
    state.counters["worst_p99_over_median"] = worst;
    state.counters["worst_wall_p99_over_median"] = worstWall;
    if (worst > MOST_P99_TIMES_MEDIAN)
        Miss(state, "A hand's 99th percentile frame is " + std::to_string(worst) + " times its median");
}

/// Lets the screen settle, then draws frames, and counts the files opened, the textures uploaded and the texts that
/// changed.
void CountSettledWork(benchmark::State& state)
{
    Benchmarks::FileWatch watch;
    game->WatchFiles(watch);
    // Drawn, so that what is on show has been uploaded. A sound that plays for the first time since the table of
    // effects was last emptied is read from its file.
    std::vector<double> settling;
    game->frameSeconds = &settling;
    game->StepSeconds(SETTLING_SECONDS);
    game->frameSeconds = nullptr;
    state.counters["files_opened_settling"] = static_cast<double>(watch.TakeOpened().size());
    const std::size_t& uploads = GlDevice::getInstance().getStatistics().textureUploads;
    std::vector<double> frames;
    std::size_t opened = 0;
    std::size_t uploaded = 0;
    std::size_t changedTexts = 0;
    for ([[maybe_unused]] auto iteration : state)
    {
        std::vector<std::string> before = game->VisibleTexts();
        const std::size_t uploadsBefore = uploads;
        game->frameSeconds = &frames;
        game->Step();
        game->frameSeconds = nullptr;
        uploaded += uploads - uploadsBefore;
        std::vector<std::string> after = game->VisibleTexts();
        const std::multiset<std::string> old(before.begin(), before.end());
        for (const std::string& text : after)
            changedTexts += old.count(text) == 0 ? 1 : 0;
        for (const std::string& name : watch.TakeOpened())
        {
            if (opened++ < NAMES_SHOWN)
                std::cerr << "Opened " << name << " in settled frame " << frames.size() << '\n';
        }
    }
    state.counters["files_opened"] = static_cast<double>(opened);
    state.counters["uploads"] = static_cast<double>(uploaded);
    state.counters["texts_changed"] = static_cast<double>(changedTexts);
    state.counters["median_ms"] = Percentile(frames, 0.5) * 1000;
    if (opened > 0)
        Miss(state, "A settled screen opened " + std::to_string(opened) + " files");
    else if (uploaded > changedTexts)
        Miss(state, "A settled screen uploaded " + std::to_string(uploaded) + " textures for " +
                        std::to_string(changedTexts) + " changed texts");
}

void SettledTable(benchmark::State& state)
{
    CountSettledWork(state);
}

void SettledLobby(benchmark::State& state)
{
    game->LeaveForTheLobby();
    CountSettledWork(state);
}

// They run in this order, on one game.
BENCHMARK(FullTableFrame)->Iterations(FRAMES_COMPARED)->Unit(benchmark::kMillisecond);
BENCHMARK(SettledTable)->Iterations(SETTLED_FRAMES)->Unit(benchmark::kMillisecond);
BENCHMARK(HandFrames)->Iterations(HANDS_TIMED)->Unit(benchmark::kMillisecond);
BENCHMARK(SettledLobby)->Iterations(SETTLED_FRAMES)->Unit(benchmark::kMillisecond);

TEST_F(Game, Frames)
{
    game = this;
    screen = SCREEN_16_9;
    SeatCallingBots({1, 2, 3, 4, 5, 6});
    Script([](Portal::DealerScript& script) {
        script.turnTime = LONG_TURN;
        script.isPaced = true;
    });
    ASSERT_NO_FATAL_FAILURE(Sit());
    ASSERT_TRUE(AwaitMyTurn());
    StepSeconds(1);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    benchmark::Initialize(&argc, argv);
    return RUN_ALL_TESTS();
}
