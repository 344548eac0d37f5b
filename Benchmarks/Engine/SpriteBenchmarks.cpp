#include "Desktop/Surface/Surface.h"
#include "Engine/Core/Director.h"
#include "Engine/Graphics/GlDevice.h"
#include "Engine/Nodes/Sprite.h"

#include <benchmark/benchmark.h>

namespace
{
using namespace Engine;

constexpr int WIDTH = 960;
constexpr int HEIGHT = 640;
constexpr int SPRITE_SIDE = 16;

/// Runs frames of a scene of sprites of one texture, all of them turning.
void RunFrames(benchmark::State& state, void (Director::*runFrame)())
{
    static auto* const surface = new Desktop::Surface(WIDTH, HEIGHT);
    View::getInstance().setFrameSize({surface->getWidth(), surface->getHeight()});

    const auto scene = Scene::create();
    const auto texture = Texture::create(Image(SPRITE_SIDE, SPRITE_SIDE, withAlpha(Colors::RED, OPAQUE)));
    for (int index = 0; index < state.range(0); ++index)
        scene->add(Sprite::createWithTexture(texture))->setPosition({index * 37 % WIDTH, index * 53 % HEIGHT});

    Director& director = Director::getInstance();
    director.replaceScene(scene);
    director.drawFrame();

    const std::size_t& drawCalls = GlDevice::getInstance().getStatistics().drawCalls;
    const std::size_t before = drawCalls;
    for ([[maybe_unused]] const auto iteration : state)
    {
        for (const Ref<Node>& sprite : scene->getChildren())
            sprite->setRotation(static_cast<float>(director.getTotalFrames() % 360));
        (director.*runFrame)();
    }
    state.counters["drawCalls"] = {static_cast<double>(drawCalls - before), benchmark::Counter::kAvgIterations};
    state.SetComplexityN(state.range(0));
    director.reset();
}

/// The CPU time is the engine thread's: ours and the driver's, without the driver's rasterising threads.
/// Each tenfold step should cost about ten times as much. Below some thousand sprites a step may cost more, as the
/// vertices and the nodes outgrow one cache after another; from there on the cost per sprite holds, which the largest
/// scene shows.
void DrawnFrame(benchmark::State& state)
{
    RunFrames(state, &Director::drawFrame);
}

void SteppedFrame(benchmark::State& state)
{
    RunFrames(state, &Director::stepFrame);
}

BENCHMARK(DrawnFrame)
    ->RangeMultiplier(10)
    ->Range(100, 100000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);
BENCHMARK(SteppedFrame)
    ->RangeMultiplier(10)
    ->Range(100, 100000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

} // namespace
