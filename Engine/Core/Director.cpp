/*
 * Runs the frame loop. A frame first goes through advance(), which shuts down if asked, measures
 * the time, drains the engine queue, updates the scheduler unless paused, and then switches
 * scenes. Only if that returns true are the scene and overlay visited, with or without recording
 * into a draw list. replaceScene() just stores the scene, so a timer that calls it does not lose
 * its own scene in the middle of the update.
 */
#include "Engine/Core/Director.h"

#include "Engine/Core/Scheduler.h"
#include "Engine/Graphics/GlDevice.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/SpriteFrameCache.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Services/EngineQueue.h"
#include "Vaskor/TickClock.h"

#include <utility>

namespace Engine
{
namespace
{
constexpr float MICROSECONDS_PER_SECOND = 1e6F;
constexpr Color4 BACKGROUND = withAlpha(Colors::BLACK, OPAQUE);
} // namespace

Director& Director::getInstance()
{
    static auto* const director = new Director;
    return *director;
}

Size Director::getWinSize() const
{
    return View::getInstance().getDesignSize();
}

Size Director::getWinSizeInPixels() const
{
    return View::getInstance().getFrameSize();
}

Point Director::getVisibleOrigin() const
{
    return View::getInstance().getVisibleRect().origin;
}

Size Director::getVisibleSize() const
{
    return View::getInstance().getVisibleRect().size;
}

void Director::replaceScene(Ref<Scene> scene)
{
    m_nextScene = std::move(scene);
}

void Director::setOverlayNode(Ref<Node> overlay)
{
    // The new overlay is in place before the old one exits. Setting a running overlay again
    // neither exits nor enters it.
    const Ref<Node> old = std::exchange(m_overlay, overlay);
    if (old && old != overlay && old->isRunning())
        old->onExit();
    if (overlay && !overlay->isRunning())
        overlay->onEnter();
}

void Director::resume()
{
    if (std::exchange(m_paused, false))
        m_lastFrameTime.reset();
}

void Director::startAnimation()
{
    if (!std::exchange(m_animating, true))
        m_lastFrameTime.reset();
}

void Director::drawFrame()
{
    if (advance())
        redraw();
}

void Director::stepFrame()
{
    if (advance())
        visitScene();
}

void Director::redraw()
{
    static auto* const frame = new DrawList;
    const View& view = View::getInstance();
    Renderer& renderer = Renderer::getInstance();

    frame->restart(BACKGROUND);
    // Visiting only fills the draw list; the screen is drawn from it once recording has ended.
    renderer.beginRecording(*frame, view.getVisibleRect(), view.getScale());
    visitScene();
    renderer.endRecording();
    GlDevice::getInstance().drawToScreen(*frame, view.getVisibleRect(), view.getFrameSize());
    frame->restart(std::nullopt);
}

void Director::reset()
{
    // Must come first: assigning a fresh Director would let go of the scenes without onExit() or
    // cleanup().
    dropScenes();
    *this = Director();
    View::getInstance().setDesignSize({});
}

bool Director::advance()
{
    // Tested before m_animating, so that end() also works while the animation is stopped.
    if (m_endRequested && !m_ended)
    {
        dropScenes();
        m_ended = true;
    }
    if (m_ended || !m_animating)
        return false;

    const std::uint64_t now = Vaskor::TickClock::NowMicroseconds();
    // With no earlier time, as on the first frame or just after resume(), the delta is 0 rather
    // than the length of the break.
    m_deltaTime = static_cast<float>(now - m_lastFrameTime.value_or(now)) / MICROSECONDS_PER_SECOND;
    m_lastFrameTime = now;
    ++m_totalFrames;

    EngineQueue::drain();
    if (!m_paused)
        Scheduler::getInstance().update(m_deltaTime);
    // Outside the pause check, so scenes can be switched while paused.
    if (m_nextScene)
        enterNextScene();
    return true;
}

void Director::enterNextScene()
{
    const Ref<Scene> next = std::move(m_nextScene);
    // Replacing the running scene with itself neither exits nor re-enters it.
    if (next == m_scene)
        return;
    if (m_scene)
    {
        m_scene->onExit();
        m_scene->cleanup();
    }
    m_scene = next;
    if (m_scene)
        m_scene->onEnter();
}

void Director::dropScenes()
{
    TouchDispatcher::getInstance().cancelAllTouches();
    // With nothing waiting, the call below makes the running scene exit and puts none in its
    // place.
    m_nextScene.reset();
    enterNextScene();
    if (const Ref<Node> overlay = m_overlay)
    {
        // The local reference keeps the overlay alive for its cleanup, which setOverlayNode()
        // leaves out.
        setOverlayNode(nullptr);
        overlay->cleanup();
    }
    Scheduler::getInstance().clear();
    SpriteFrameCache::getInstance().removeSpriteFrames();
    TextureCache::getInstance().removeAllTextures();
}

void Director::visitScene()
{
    // The local reference keeps the scene alive even if its visit makes the director let go of it.
    if (const Ref<Scene> scene = m_scene)
        scene->visit();
    if (const Ref<Node> overlay = m_overlay)
        overlay->visit();
}

} // namespace Engine
