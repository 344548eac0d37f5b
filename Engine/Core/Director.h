#pragma once

#include "Engine/Core/View.h"
#include "Engine/Geometry.h"
#include "Engine/Nodes/Scene.h"

#include <cstdint>
#include <optional>

namespace Engine
{

/// Runs the frames: advances timers and actions, switches scenes, and draws. For the engine thread only.
/// Like the engine's other shared services it is never destroyed, so nodes may die in any order at exit.
class Director
{
public:
    [[nodiscard]] static Director& getInstance();

    /// Null until the application has handed it over.
    [[nodiscard]] View* getView() const { return m_view; }
    void setView(View* view) { m_view = view; }

    /// The design size, in points.
    [[nodiscard]] Size getWinSize() const;
    /// The size of the drawing surface.
    [[nodiscard]] Size getWinSizeInPixels() const;
    [[nodiscard]] Point getVisibleOrigin() const;
    [[nodiscard]] Size getVisibleSize() const;

    /// Pixels of a picture per point. Textures keep the factor that they were made under.
    void setContentScaleFactor(float factor) { m_contentScaleFactor = factor; }
    [[nodiscard]] float getContentScaleFactor() const { return m_contentScaleFactor; }

    /// The seconds between frames that the platform is asked to keep.
    void setAnimationInterval(double seconds) { m_animationInterval = seconds; }
    [[nodiscard]] double getAnimationInterval() const { return m_animationInterval; }

    /// Takes effect after the timers and actions of the current or next frame, before it is drawn: the old scene
    /// exits and is cleaned up, the new one enters. Serves for the first scene too.
    void replaceScene(Ref<Scene> scene);
    [[nodiscard]] Scene* getRunningScene() const { return m_scene; }

    /// The overlay is drawn above every scene and outlives them. Setting it makes the old one exit, without clean-up,
    /// and the new one enter. Null removes it.
    void setOverlayNode(Ref<Node> overlay);
    [[nodiscard]] Node* getOverlayNode() const { return m_overlay; }

    /// While paused, frames are drawn but timers and actions stand still.
    void pause() { m_paused = true; }
    void resume();
    [[nodiscard]] bool isPaused() const { return m_paused; }
    /// While stopped, frames do nothing at all.
    void stopAnimation() { m_animating = false; }
    void startAnimation();

    /// Runs one frame and draws it into the framebuffer that is bound in the current OpenGL ES 2 context.
    void drawFrame();
    /// Runs one frame, every visit() included, but draws nothing.
    void stepFrame();
    /// Draws the scene as it stands, without advancing time.
    void redraw();
    [[nodiscard]] float getDeltaTime() const { return m_deltaTime; }
    [[nodiscard]] std::uint64_t getTotalFrames() const { return m_totalFrames; }

    /// Quits: the next frame drops the scene and the overlay, after which hasEnded() tells the platform to close.
    void end() { m_endRequested = true; }
    [[nodiscard]] bool hasEnded() const { return m_ended; }
    /// Drops scenes, timers, touches and cached pictures at once, and returns to the state before launch.
    void reset();

private:
    Director() = default;

    [[nodiscard]] bool advance();
    void enterNextScene();
    void dropScenes();
    void visitScene();

    View* m_view = nullptr;
    Ref<Scene> m_scene;
    Ref<Scene> m_nextScene;
    Ref<Node> m_overlay;
    float m_contentScaleFactor = 1;
    double m_animationInterval = 1.0 / 60;
    std::optional<std::uint64_t> m_lastFrameTime;
    float m_deltaTime = 0;
    std::uint64_t m_totalFrames = 0;
    bool m_paused = false;
    bool m_animating = true;
    bool m_endRequested = false;
    bool m_ended = false;
};

} // namespace Engine
