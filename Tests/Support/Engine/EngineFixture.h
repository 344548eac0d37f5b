#pragma once

#include "Engine/Core/Director.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Nodes/Scene.h"
#include "Engine/Nodes/Sprite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <typeinfo>
#include <vector>

namespace Engine
{
void PrintTo(Point point, std::ostream* out);
void PrintTo(Size size, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
void PrintTo(Color4 color, std::ostream* out);
} // namespace Engine

namespace Testing
{

/// Runs the engine in the test's own process: an off-screen context, a clock that moves only with the frames, the
/// fonts, a temporary folder that files are looked up in, and an empty running scene of the design size.
/// Frames are not rasterised unless a test asks for pixels. All points are in world coordinates.
class EngineFixture : public testing::Test
{
public:
    static constexpr Engine::Size DESIGN_SIZE{960, 640};

    explicit EngineFixture(Engine::Size frameSize = DESIGN_SIZE);
    ~EngineFixture() override;

    /// Changes the screen's size in pixels, and the content scale factor with it, as the game does at launch.
    void SetFrameSize(Engine::Size pixels);
    /// The running scene.
    [[nodiscard]] Engine::Scene& Scene() const;
    /// Adds the node to the running scene and returns it. A null node, as a missing picture or font gives, stops the
    /// test with a failure.
    template <typename T>
    T* Show(const Engine::Ref<T>& node, Engine::Point position = {})
    {
        Shown(node.get(), "the node to show: a picture or font that it needs is missing").setPosition(position);
        return Scene().add(node);
    }
    /// The picture in the file, for a test to show; a missing one stops the test with a failure that names it.
    [[nodiscard]] static Engine::Ref<Engine::Sprite> LoadPicture(const std::string& file);

    /// Each frame moves the clock by 1/60 s.
    void Step(int frames = 1);
    void StepSeconds(double seconds);
    /// One frame that takes the given time; 0 holds the clock, for while an answer is on its way.
    void StepOneFrameOf(int milliseconds);
    /// Steps until the condition holds, for at most that much time on the stepped clock, and then holds the clock a few
    /// real seconds more, since an answer from another thread may still be on its way. Returns whether it holds.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double maxSeconds = 30);
    /// Runs frames with the clock held until the condition holds, for what another thread or a peer brings about.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double maxRealSeconds = 30);

    // These three run no frame.
    void Press(Engine::Point point, int finger = 0);
    void MoveTo(Engine::Point point, int finger = 0);
    void Release(Engine::Point point, int finger = 0);
    /// Press, a frame, release, a frame.
    void Tap(Engine::Point point);
    /// Taps the centre of the node. A null node fails the test.
    void Tap(const Engine::Node* node);
    void Drag(Engine::Point from, Engine::Point to, int frames = 10);

    // Searches cover the running scene and the overlay, and pass over what is hidden.
    [[nodiscard]] std::vector<Engine::Node*> FindAll(const std::function<bool(Engine::Node&)>& matches) const;
    /// The last label, of any kind, that has exactly this text; or null.
    [[nodiscard]] Engine::Node* FindText(const std::string& text) const;
    [[nodiscard]] Engine::Node* FindTextContaining(const std::string& part) const;
    /// The last sprite or nine-slice sprite that shows this file or frame; or null.
    [[nodiscard]] Engine::Node* FindPicture(const std::string& name) const;
    /// The last node of this class; or null.
    template <typename T>
    [[nodiscard]] T* Find() const
    {
        const auto found = FindAll([](Engine::Node& node) { return dynamic_cast<T*>(&node) != nullptr; });
        return found.empty() ? nullptr : dynamic_cast<T*>(found.back());
    }
    [[nodiscard]] std::vector<std::string> VisibleTexts() const;

    // The same searches for a test that goes on to use what it found. When nothing is found, the test stops there with
    // a failure that names what it looked for, rather than crashing on null.
    [[nodiscard]] Engine::Node& TheText(const std::string& text) const;
    [[nodiscard]] Engine::Node& TheTextContaining(const std::string& part) const;
    [[nodiscard]] Engine::Node& ThePicture(const std::string& name) const;
    template <typename T>
    [[nodiscard]] T& The() const
    {
        return Shown(Find<T>(), "a " + TypeName(typeid(T)));
    }
    /// The node; a null one stops the test with a failure that names `what`.
    template <typename T>
    static T& Shown(T* node, const std::string& what)
    {
        if (!node)
            NotShown(what);
        return *node;
    }

    /// Rasterises the scene as it stands.
    [[nodiscard]] Engine::Image Capture();
    [[nodiscard]] Engine::Color4 PixelAt(Engine::Point point);
    /// Reads a capture, for when many pixels of one frame are wanted.
    [[nodiscard]] static Engine::Color4 PixelAt(const Engine::Image& capture, Engine::Point point);
    /// Writes screenshots/<name>.png in the build folder and returns the path.
    std::filesystem::path SaveScreenshot(const std::string& name);

    /// The resource folder until a test sets another; removed after the test.
    [[nodiscard]] const std::filesystem::path& Folder() const;
    void WriteFile(const std::string& name, const std::string& content) const;
    void WritePicture(const std::string& name, const Engine::Image& image) const;
    void WritePicture(const std::string& name, int width, int height, Engine::Color4 color) const;

    /// What the engine has logged so far.
    [[nodiscard]] std::vector<std::string> LogLines() const;
    /// The logged lines that report a missing or damaged file or frame.
    [[nodiscard]] std::vector<std::string> MissingAssets() const;

protected:
    /// For a fixture with peers to wait for: after each frame that moves the clock, and before Step returns.
    virtual void AfterFrame() {}
    virtual void AfterSteps() {}
    /// The director's part of a frame, once the clock has moved. A benchmark draws the frame too, and times it.
    virtual void RunDirectorFrame();

private:
    struct State;

    [[noreturn]] static void NotShown(const std::string& what);
    [[nodiscard]] static std::string TypeName(const std::type_info& type);

    void RunFrame();
    std::unique_ptr<State> m_state;
};

} // namespace Testing
