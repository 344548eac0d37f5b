/*
 * Drives the engine from a test: time moves only when a frame is stepped, touches go straight to
 * the view, and the node tree is searched for what is on screen. Step, StepUntil and Drag all come
 * down to RunFrame, while WaitUntil runs frames with the clock held. The clock, the log and the
 * temporary folder live in State, which the log sink points to, so the sink must be detached
 * before State goes. The surface is shared by the whole process and outlives each fixture.
 */
#include "Tests/Support/Engine/EngineFixture.h"

#include "Desktop/Surface/Surface.h"
#include "Engine/Graphics/GlDevice.h"
#include "Engine/Labels/FontLibrary.h"
#include "Engine/Labels/TextHolder.h"
#include "Engine/Nodes/NineSliceSprite.h"
#include "Engine/Services/Files.h"
#include "Engine/Services/Log.h"
#include "Tests/Support/Foundation/SteppedClock.h"
#include "Tests/Support/Foundation/WaitUntil.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cxxabi.h>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace Engine
{

void PrintTo(Point point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ')';
}

void PrintTo(Size size, std::ostream* out)
{
    *out << size.width << " x " << size.height;
}

void PrintTo(const Rect& rect, std::ostream* out)
{
    PrintTo(rect.size, out);
    *out << " at ";
    PrintTo(rect.origin, out);
}

// The unary plus promotes each channel to int; a channel held in a char-sized type would otherwise
// print as a character.
void PrintTo(Color4 color, std::ostream* out)
{
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

} // namespace Engine

namespace Testing
{
namespace
{
using namespace Engine;

// A sixtieth of a second rounded up, so 60 frames move the clock by 1,000,020 microseconds and a
// stepped second never falls short of a real one.
constexpr std::uint64_t FRAME_MICROSECONDS = 16667;
constexpr double FRAMES_PER_SECOND = 60;
/// How long StepUntil holds the clock, once its stepped time is up, for an answer that a busy machine has delayed.
constexpr double REAL_SECONDS_FOR_LATE_ANSWERS = 5;

/// One context serves the whole process, as the engine expects. Making it takes longer than most tests do, so it is
/// null until something is rasterised.
Desktop::Surface* surface = nullptr;

void FitSurfaceToView()
{
    const Size pixels = View::getInstance().getFrameSize();
    // Until something is rasterised there is nothing to resize. A size set before then is not
    // lost, since MakeSurface calls this again.
    if (surface)
        surface->resize(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
}

void MakeSurface()
{
    // Tests run side by side, so more rasterising threads gain nothing.
    setenv("LP_NUM_THREADS", "0", 0);
    // The size here is a placeholder. The pointer must be set before the next call, which does
    // nothing while it is null.
    surface = new Desktop::Surface(1, 1);
    FitSurfaceToView();
}

std::filesystem::path MakeTemporaryFolder()
{
    // mkdtemp overwrites the six X's in place, so it needs a string of our own that it may change.
    std::string path = std::filesystem::temp_directory_path() / "starvellium-XXXXXX";
    if (!mkdtemp(path.data()))
        throw std::runtime_error("Cannot make " + path);
    return path;
}

int FramesIn(double seconds)
{
    // Rounds to the nearest frame: 0.33 s is 19.8 frames and gives 20, where a plain cast would
    // give 19.
    return static_cast<int>(std::lround(seconds * FRAMES_PER_SECOND));
}

void Collect(Node* node, const std::function<bool(Node&)>& matches, std::vector<Node*>& found)
{
    // A hidden node hides all that is below it, so its children are not visited. A null root is
    // passed over too, so FindAll need not check the director's nodes.
    if (!node || !node->isVisible())
        return;
    // A node goes in before its children, and siblings keep their order, so the last entry is the
    // match visited last.
    if (matches(*node))
        found.push_back(node);
    for (const Ref<Node>& child : node->getChildren())
        Collect(child, matches, found);
}

Node* LastOf(const std::vector<Node*>& nodes)
{
    return nodes.empty() ? nullptr : nodes.back();
}

const std::string* TextOf(Node& node)
{
    // Null means that the node is no label, which keeps it apart from a label with empty text. The
    // pointer reaches into the label and must not be kept beyond it.
    const auto* const label = dynamic_cast<TextHolder*>(&node);
    return label ? &label->getString() : nullptr;
}
} // namespace

struct EngineFixture::State
{
    SteppedClock clock;
    std::filesystem::path folder = MakeTemporaryFolder();
    // Guards the log, since a line may come from a thread other than the test's.
    std::mutex logMutex;
    std::vector<std::string> log;
};

EngineFixture::EngineFixture(Size frameSize) : m_state(std::make_unique<State>())
{
    // Set first, so that whatever the later steps log is kept as well. The sink captures the
    // address of State, which stays the same because State is on the heap.
    setLogSink([state = m_state.get()](const std::string& line) {
        const std::lock_guard lock(state->logMutex);
        state->log.push_back(line);
        std::clog << line << '\n';
    });
    Files::setResourceFolder(m_state->folder);
    FontLibrary::getInstance().setFiles(FONT_FOLDER "/NotoSansCJK-Regular.ttc", FONT_FOLDER "/NotoSansCJK-Bold.ttc");
    GlDevice::getInstance().setContextMaker(MakeSurface);
    SetFrameSize(frameSize);
    Director::getInstance().replaceScene(Engine::Scene::create());
    // Gives the director one frame with the new scene before the test body begins, without moving
    // the clock.
    StepOneFrameOf(0);
}

EngineFixture::~EngineFixture()
{
    // The director is reset while the sink is still in place, so that anything logged during the
    // reset still finds State alive.
    Director::getInstance().reset();
    setLogSink({});
    // With an error code, a folder that cannot be removed is passed over instead of throwing out
    // of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_state->folder, ignored);
}

void EngineFixture::SetFrameSize(Size pixels)
{
    View::getInstance().setFrameSize(pixels);
    // Comes after the view has its new size, since that is where the surface reads it from.
    FitSurfaceToView();
    View::getInstance().setDesignSize(DESIGN_SIZE);
    const float across = pixels.width / DESIGN_SIZE.width;
    const float down = pixels.height / DESIGN_SIZE.height;
    // The larger stretch over the smaller, so never below 1. A screen of 1920 x 960 is stretched 2
    // across and 1.5 down, which gives 1.33; any screen with the design's 3:2 shape gives 1.
    Director::getInstance().setContentScaleFactor(std::max(across, down) / std::min(across, down));
}

Engine::Scene& EngineFixture::Scene() const
{
    return *Director::getInstance().getRunningScene();
}

void EngineFixture::RunFrame()
{
    // The clock moves before the director runs, so the frame sees its own time, and AfterFrame
    // comes when the frame's work is done.
    m_state->clock.AdvanceMicroseconds(FRAME_MICROSECONDS);
    RunDirectorFrame();
    AfterFrame();
}

void EngineFixture::RunDirectorFrame()
{
    Director::getInstance().stepFrame();
}

void EngineFixture::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
        RunFrame();
    AfterSteps();
}

void EngineFixture::StepSeconds(double seconds)
{
    Step(FramesIn(seconds));
}

void EngineFixture::StepOneFrameOf(int milliseconds)
{
    // Goes to the director directly, so neither the hooks nor an overridden RunDirectorFrame take
    // part. The time must not be negative, as the cast would turn -1 into a jump of some 49 days.
    m_state->clock.Advance(static_cast<std::uint32_t>(milliseconds));
    Director::getInstance().stepFrame();
}

bool EngineFixture::StepUntil(const std::function<bool()>& condition, double maxSeconds)
{
    // The condition is asked before each frame, so one that already holds costs no frame. With
    // 0.05 s, three frames run and the condition is asked four times before the clock is held.
    // AfterSteps is not called on this path.
    for (int left = FramesIn(maxSeconds); !condition(); --left)
    {
        if (left <= 0)
            return WaitUntil(condition, REAL_SECONDS_FOR_LATE_ANSWERS);
        RunFrame();
    }
    return true;
}

bool EngineFixture::WaitUntil(const std::function<bool()>& condition, double maxRealSeconds)
{
    const auto limit =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::duration<double>(maxRealSeconds));
    // The qualifier is needed because this method hides the free function of the same name. Each
    // poll runs a frame before it asks, so the condition sees what that frame brought about, and
    // at least one frame runs.
    return Testing::WaitUntil(
        [&] {
            StepOneFrameOf(0);
            return condition();
        },
        limit);
}

void EngineFixture::Press(Point point, int finger)
{
    const View& view = View::getInstance();
    // The view takes touches in screen pixels, so the conversion depends on the sizes last given
    // to SetFrameSize.
    view.handleTouchBegan(finger, view.convertWorldToPixel(point));
}

void EngineFixture::MoveTo(Point point, int finger)
{
    const View& view = View::getInstance();
    view.handleTouchMoved(finger, view.convertWorldToPixel(point));
}

void EngineFixture::Release(Point point, int finger)
{
    const View& view = View::getInstance();
    view.handleTouchEnded(finger, view.convertWorldToPixel(point));
}

void EngineFixture::Tap(Point point)
{
    // With 0 frames the loop in Drag is skipped, so no move is sent and nothing is divided by
    // zero.
    Drag(point, point, 0);
}

void EngineFixture::Tap(const Node* node)
{
    // ASSERT_NE returns from this method only; the calling test goes on after the failure.
    ASSERT_NE(node, nullptr) << "Nothing to tap. On screen: " << testing::PrintToString(VisibleTexts());
    Tap(node->getWorldBoundingBox().getCenter());
}

void EngineFixture::Drag(Point from, Point to, int frames)
{
    Press(from);
    Step();
    // Counts from 1 so that the last move lands on the end point: from x = 0 to 100 in 10 frames,
    // the moves go to 10, 20 and so on up to 100. With the frames after press and release, that
    // makes 12.
    for (int frame = 1; frame <= frames; ++frame)
    {
        MoveTo(from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
    Release(to);
    Step();
}

std::vector<Node*> EngineFixture::FindAll(const std::function<bool(Node&)>& matches) const
{
    std::vector<Node*> found;
    Collect(Director::getInstance().getRunningScene(), matches, found);
    // The overlay is searched second, so a match there wins over one in the scene wherever the
    // last match is taken.
    Collect(Director::getInstance().getOverlayNode(), matches, found);
    return found;
}

Node* EngineFixture::FindText(const std::string& text) const
{
    return LastOf(FindAll([&](Node& node) {
        const std::string* const shown = TextOf(node);
        return shown && *shown == text;
    }));
}

Node* EngineFixture::FindTextContaining(const std::string& part) const
{
    return LastOf(FindAll([&](Node& node) {
        const std::string* const shown = TextOf(node);
        return shown && shown->find(part) != std::string::npos;
    }));
}

Node* EngineFixture::FindPicture(const std::string& name) const
{
    return LastOf(FindAll([&](Node& node) {
        if (const auto* const sprite = dynamic_cast<Sprite*>(&node))
            return sprite->getPictureName() == name;
        const auto* const stretched = dynamic_cast<NineSliceSprite*>(&node);
        return stretched && stretched->getPictureName() == name;
    }));
}

Node& EngineFixture::TheText(const std::string& text) const
{
    return Shown(FindText(text), "the text \"" + text + '"');
}

Node& EngineFixture::TheTextContaining(const std::string& part) const
{
    return Shown(FindTextContaining(part), "a text with \"" + part + '"');
}

Node& EngineFixture::ThePicture(const std::string& name) const
{
    return Shown(FindPicture(name), "the picture " + name);
}

Ref<Sprite> EngineFixture::LoadPicture(const std::string& file)
{
    Ref<Sprite> picture = Sprite::create(file);
    // Called only for its null check; the returned reference is what keeps the sprite alive.
    Shown(picture.get(), "the picture " + file);
    return picture;
}

void EngineFixture::NotShown(const std::string& what)
{
    // Thrown rather than asserted, since the caller expects a node back; the test fails with this text.
    throw std::runtime_error("Nothing on screen is " + what);
}

std::string EngineFixture::TypeName(const std::type_info& type)
{
    int status = 0;
    // The demangled name is allocated with malloc, hence free as the deleter. If demangling fails,
    // the raw name is returned.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                      std::free);
    return status == 0 && name ? name.get() : type.name();
}

std::vector<std::string> EngineFixture::VisibleTexts() const
{
    std::vector<std::string> texts;
    // Only labels with text pass the filter, so TextOf cannot be null in the loop body.
    for (Node* const label : FindAll([](Node& node) { return TextOf(node) && !TextOf(node)->empty(); }))
        texts.push_back(*TextOf(*label));
    return texts;
}

Image EngineFixture::Capture()
{
    // Must come first: the surface may not exist until this drawing asks for a context, and both
    // its size and its pixels are read below.
    Director::getInstance().redraw();
    Image image(surface->getWidth(), surface->getHeight());
    surface->readRgba(image.getData());
    return image;
}

Color4 EngineFixture::PixelAt(Point point)
{
    return PixelAt(Capture(), point);
}

Color4 EngineFixture::PixelAt(const Image& capture, Point point)
{
    // The pixel whose lower left corner the point is.
    const Point pixel = View::getInstance().convertWorldToPixel(point);
    // Points on the far edges are clamped into the image. In a 960 x 640 capture, pixel x = 960
    // gives column 959, pixel y = 640 gives row 639, and pixel y = 0 gives -1, which becomes row
    // 0.
    return capture.getPixel(std::clamp(static_cast<int>(pixel.x), 0, capture.getWidth() - 1),
                            std::clamp(static_cast<int>(std::ceil(pixel.y)) - 1, 0, capture.getHeight() - 1));
}

std::filesystem::path EngineFixture::SaveScreenshot(const std::string& name)
{
    std::filesystem::create_directories(SCREENSHOT_FOLDER);
    std::filesystem::path path = std::filesystem::path(SCREENSHOT_FOLDER) / (name + ".png");
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
    EXPECT_TRUE(Capture().savePng(path)) << path;
    return path;
}

const std::filesystem::path& EngineFixture::Folder() const
{
    return m_state->folder;
}

void EngineFixture::WriteFile(const std::string& name, const std::string& content) const
{
    // Lets a name hold folders of its own, such as "ui/button.txt".
    std::filesystem::create_directories((Folder() / name).parent_path());
    EXPECT_TRUE(std::ofstream(Folder() / name, std::ios::binary) << content) << name;
}

void EngineFixture::WritePicture(const std::string& name, const Image& image) const
{
    std::filesystem::create_directories((Folder() / name).parent_path());
    EXPECT_TRUE(image.savePng(Folder() / name)) << name;
}

void EngineFixture::WritePicture(const std::string& name, int width, int height, Color4 color) const
{
    WritePicture(name, Image(width, height, color));
}

std::vector<std::string> EngineFixture::LogLines() const
{
    // The copy is made under the lock, so a test can go through it while other threads keep
    // logging.
    const std::lock_guard lock(m_state->logMutex);
    return m_state->log;
}

std::vector<std::string> EngineFixture::MissingAssets() const
{
    std::vector<std::string> lines = LogLines();
    // Works on the copy, so the log itself stays whole. The phrases must match the engine's
    // wording exactly; a message reworded there would drop out of this list.
    std::erase_if(lines, [](const std::string& line) {
        return !line.starts_with("Missing ") && !line.starts_with("Cannot read XML") &&
               !line.starts_with("Cannot play") && !line.ends_with("holds no property list") &&
               !line.starts_with("Cannot read the armature");
    });
    return lines;
}

} // namespace Testing
